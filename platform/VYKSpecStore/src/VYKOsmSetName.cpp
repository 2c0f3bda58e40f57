/*
 * Renames a feature after checking that no other feature of its container has the name. Null
 * features, empty names and taken names are refused before SetName is reached.
 */
#include "VYKOsmSetName.h"

#include "VYKIContainer.h"
#include "VYKISpecScan.h"
#include "VYKPlatformHooks.h"

namespace {

// True when a feature of the same container other than `feature` is named `name`.
bool NameTaken(VYKISpecObject* feature, const VYKUnicodeString& name) {
  VYKIContainer_var container = VYKIContainer_var::Adopt(feature->GetFeatContainer());
  VYKISpecScan_var scan(container);
  // Without a container that can be scanned there is nothing to clash with.
  if (!scan) return false;
  VYKListValVYKISpecObject_var* features = nullptr;
  bool taken = false;
  if (SUCCEEDED(scan->ListFeatures(features)) && features)
    for (int i = 1; i <= features->Size() && !taken; ++i) {
      VYKISpecObject* other = (*features)[i];
      // The feature itself is left out, so giving it the name it already has succeeds.
      taken = other && other->GetImpl() != feature->GetImpl() && other->GetName().Compare(name) == 0;
    }
  delete features;
  return taken;
}

}  // namespace

HRESULT VYKOsmSetName(VYKISpecObject* feature, const VYKUnicodeString& name) {
  VYK_OBSERVE("VYKOsmSetName", feature ? feature->GetName().ToStdString() : std::string(), name.ToStdString());
  if (!feature) return E_FAIL;
  if (name.IsEmpty()) return E_INVALIDARG;
  if (NameTaken(feature, name)) return E_FAIL;
  feature->SetName(name);
  return S_OK;
}
