/*
 * Gives default answers on a feature's copy behaviour: the behaviour is 0, and a change is
 * journaled and accepted but not stored. After OnChangeBehavior(2), GetCopyBehavior still gives 0,
 * so a derived class that supports changes must keep the value and override both.
 */
#include "VYKMmrGenerCopyBehaviorAdapter.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIMmiGenerCopyBehavior, VYKBaseUnknown)
VYKImplementClass(VYKMmrGenerCopyBehaviorAdapter, 1, VYKIMmiGenerCopyBehavior, "VYKNull", "VYKFeatureModeler")

HRESULT VYKMmrGenerCopyBehaviorAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiGenerCopyBehavior>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmrGenerCopyBehaviorAdapter::GetCopyBehavior(int& behavior) {
  behavior = 0;
  return S_OK;
}

HRESULT VYKMmrGenerCopyBehaviorAdapter::OnChangeBehavior(int behavior) {
  VYKISpecObject_var spec(GetImpl());
  VYK_OBSERVE("VYKIMmiGenerCopyBehavior::OnChangeBehavior", spec ? spec->GetName().ToStdString() : std::string(),
              std::to_string(behavior));
  return S_OK;
}
