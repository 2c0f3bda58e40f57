// The activity adapter: journaled activation and deactivation of the extended feature.
#include "VYKSrmMechanicalPropertiesAdapter.h"

#include <string>

#include "VYKISpecObject.h"
#include "VYKPlatformHooks.h"

// The interface is implemented beside its adapter, so this file supplies both.
VYKImplementInterface(VYKIMechanicalProperties, VYKBaseUnknown)
VYKImplementClass(VYKSrmMechanicalPropertiesAdapter, 2, VYKIMechanicalProperties, "VYKNull", "VYKFeatureUseItf")

namespace {
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}
}  // namespace

VYKSrmMechanicalPropertiesAdapter::VYKSrmMechanicalPropertiesAdapter() = default;
VYKSrmMechanicalPropertiesAdapter::~VYKSrmMechanicalPropertiesAdapter() = default;

// Answers the activity interface first and leaves other identifiers to VYKBaseUnknown.
HRESULT VYKSrmMechanicalPropertiesAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMechanicalProperties>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

int VYKSrmMechanicalPropertiesAdapter::IsInactive() { return _inactive ? 1 : 0; }

HRESULT VYKSrmMechanicalPropertiesAdapter::Activate() {
  // Reported before the state changes and whatever the state was, so activating an active feature
  // is journaled again and still returns S_OK.
  VYK_OBSERVE("VYKIMechanicalProperties::Activate", NameOf(GetImpl()));
  _inactive = false;
  return S_OK;
}

HRESULT VYKSrmMechanicalPropertiesAdapter::InActivate() {
  VYK_OBSERVE("VYKIMechanicalProperties::InActivate", NameOf(GetImpl()));
  // Only the flag read by IsInactive changes; nothing else is updated or notified here.
  _inactive = true;
  return S_OK;
}
