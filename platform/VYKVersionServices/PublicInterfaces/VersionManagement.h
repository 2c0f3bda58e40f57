#pragma once
// Version management of the host.
#include "VYKTypes.h"

class VYKExport VersionManagement {
 public:
  VersionManagement() = delete;
  // Nonzero when the session saves for an older version of the host (the host's state).
  static int IsVykback();
};
