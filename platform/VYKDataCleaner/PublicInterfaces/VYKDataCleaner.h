#pragma once
// The platform's data cleaner, which repairs documents in a batch of its own.
#include "VYKTypes.h"

class VYKExport VYKDataCleaner {
 public:
  VYKDataCleaner() = delete;
  // True while the data cleaner runs (the host's state).
  static bool IsRunning();
};
