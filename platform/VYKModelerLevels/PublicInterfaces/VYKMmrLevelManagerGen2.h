#pragma once
// The feature modeler's level switches of the current generation of data.
#include "VYKTypes.h"

class VYKExport VYKMmrLevelManagerGen2 {
 public:
  VYKMmrLevelManagerGen2() = delete;
  // Nonzero when the platform's new part already holds its three reference planes (the host's
  // state).
  static int NEW_PART_WITH_REFPLANE();
};
