#pragma once
// The algorithm levels a feature was built with: for each software modification, the level
// the feature's configuration records. Reference counted; made with a count of one.
#include <map>
#include <string>

#include "VYKBaseUnknown.h"
#include "VYKSoftwareModification.h"

class VYKExport VYKSoftwareConfiguration : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKSoftwareConfiguration() = default;

  // The level recorded for the modification; 0 when the configuration predates it (records
  // nothing for it).
  int GetModificationLevel(const VYKSoftwareModification& modification);
  void SetModificationLevel(const VYKSoftwareModification& modification, int level);
  // Records the modification at its own level: the configuration of the current software.
  void SetCurrentLevel(const VYKSoftwareModification& modification);

 protected:
  ~VYKSoftwareConfiguration() override = default;

 private:
  std::map<std::string, int> _levels;
};
