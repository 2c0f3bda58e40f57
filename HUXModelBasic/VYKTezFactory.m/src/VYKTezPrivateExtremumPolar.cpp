#include "VYKTezPrivateExtremumPolar.h"

#include "VYKHUXFactoryProtocol.h"
#include "VYKISpecAttrSet.h"
#include "VYKKeySetVYKHybridShape.h"

namespace {

using Keys = VYKKeySetVYKHybridShape;

// The two statics differ only in the attribute and its key slot.
HRESULT SetParameter(const VYKIHUXExtremumPolar_var& extremum, const VYKINukParm_var& parameter, VYKISpecAttrKey** slot,
                     const char* attribute) {
  VYKISpecObject_var value(parameter);
  VYKISpecAttrKey* key = nullptr;
  {
    // An empty extremum, or one whose access query fails, has no access: its error is
    // discarded there.
    VYKISpecAttrAccess_var access = VYKHUXFactoryProtocol::AttributeAccessOf(extremum);
    if (!access) return E_FAIL;
    key = Keys::GetCatalogKey(slot, "VYKHybridShape", "HUXExtremumPolar", attribute, access);
  }
  VYKISpecAttrSet_var attributes(extremum->GetImpl());
  if (!attributes) return E_FAIL;
  return attributes->SetSpecObject(key, value, 0);
}

}  // namespace

HRESULT VYKTezPrivateExtremumPolar::SetRadius(VYKIHUXExtremumPolar_var extremum, VYKINukParm_var parameter) {
  return SetParameter(extremum, parameter, &Keys::_keyHUXExtremumPolarRadius, "Radius");
}

HRESULT VYKTezPrivateExtremumPolar::SetAngle(VYKIHUXExtremumPolar_var extremum, VYKINukParm_var parameter) {
  return SetParameter(extremum, parameter, &Keys::_keyHUXExtremumPolarAngle, "Angle");
}
