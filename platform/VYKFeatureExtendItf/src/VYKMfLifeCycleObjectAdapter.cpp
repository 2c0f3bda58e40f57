/*
 * Removes a feature by handing it to VYKSpecRemoveFeature and registers this as the default. The
 * adapter has the late type "VYKNull" and no dictionary entry here; DefaultLifeCycle, which
 * inherits all its behaviour, is the class the dictionary creates.
 */
#include "VYKMfLifeCycleObjectAdapter.h"

#include "VYKFillDictionary.h"
#include "VYKPlatformHooks.h"
#include "VYKSpecFeatureTree.h"

VYKImplementInterface(LifeCycleObject, VYKBaseUnknown)
VYKImplementClass(VYKMfLifeCycleObjectAdapter, 4, LifeCycleObject, "VYKNull", "VYKFeatureExtendItf")

VYKMfLifeCycleObjectAdapter::VYKMfLifeCycleObjectAdapter() = default;
VYKMfLifeCycleObjectAdapter::~VYKMfLifeCycleObjectAdapter() = default;

HRESULT VYKMfLifeCycleObjectAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<LifeCycleObject>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

void VYKMfLifeCycleObjectAdapter::remove(int mode) {
  VYKISpecObject_var feature(GetImpl());
  // Journaled before the removal, while the feature's name can still be read. The mode is only
  // recorded here; it doesn't reach the removal.
  VYK_OBSERVE("LifeCycleObject::remove", feature ? feature->GetName().ToStdString() : std::string(),
              std::to_string(mode));
  VYKSpecRemoveFeature(feature);
}

namespace {

// The default removal of every feature.
class DefaultLifeCycle : public VYKMfLifeCycleObjectAdapter {
  VYKDeclareClass;
};
VYKImplementClass(DefaultLifeCycle, 2, VYKMfLifeCycleObjectAdapter, VYKSpecObjectLateType, "VYKFeatureExtendItf")
VYKFillDictionary g_registerDefaultLifeCycle(DefaultLifeCycle::MetaObject(), LifeCycleObject::MetaObject(),
                                             &VYKCreateBOA<DefaultLifeCycle>);

}  // namespace
