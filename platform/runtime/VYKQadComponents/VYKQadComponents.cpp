// The warning shown when a deactivated feature is upgraded, looked up by name at run time.
#include "VYKPlatformHooks.h"

extern "C" __attribute__((visibility("default"))) void DisplayWarningForUpgradeOfDeactivatedFeature() {
  VYK_OBSERVE("DisplayWarningForUpgradeOfDeactivatedFeature", "");
}
