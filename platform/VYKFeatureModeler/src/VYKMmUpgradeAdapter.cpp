/*
 * Default for upgrading a feature's algorithm configuration: the call is journaled and the feature
 * is not changed. A null feature gives E_FAIL, any other S_OK.
 */
#include "VYKMmUpgradeAdapter.h"

#include "VYKPlatformHooks.h"

VYKImplementClass(VYKMmUpgradeAdapter, 3, VYKBaseUnknown, "VYKNull", "VYKFeatureModeler")

VYKMmUpgradeAdapter::VYKMmUpgradeAdapter() = default;
VYKMmUpgradeAdapter::~VYKMmUpgradeAdapter() = default;

HRESULT VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration(VYKISpecObject* feature) {
  VYK_OBSERVE("VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration",
              feature ? feature->GetName().ToStdString() : std::string("(null)"));
  return feature ? S_OK : E_FAIL;
}
