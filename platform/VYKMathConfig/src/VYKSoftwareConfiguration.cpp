/*
 * Stores one level for each modification identifier in a map; recording a modification again
 * overwrites its level.
 */
#include "VYKSoftwareConfiguration.h"

#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementClass(VYKSoftwareConfiguration, 1, VYKBaseUnknown, "VYKNull", "VYKMathConfig")

int VYKSoftwareConfiguration::GetModificationLevel(const VYKSoftwareModification& modification) {
  // A std::string key cannot be built from null, so null is replaced first, in the setter too, and
  // both reach the same entry.
  const char* id = modification.GetIdentifier() ? modification.GetIdentifier() : "";
  VYK_OBSERVE("VYKSoftwareConfiguration::GetModificationLevel", id);
  // find, unlike operator[], adds no entry.
  auto it = _levels.find(id);
  return it == _levels.end() ? 0 : it->second;
}

void VYKSoftwareConfiguration::SetModificationLevel(const VYKSoftwareModification& modification, int level) {
  _levels[modification.GetIdentifier() ? modification.GetIdentifier() : ""] = level;
}

void VYKSoftwareConfiguration::SetCurrentLevel(const VYKSoftwareModification& modification) {
  SetModificationLevel(modification, modification.GetLevel());
}
