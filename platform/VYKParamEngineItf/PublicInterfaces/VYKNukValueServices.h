#pragma once
// Value services of the knowledge engine.
#include "VYKTypes.h"

class VYKExport VYKNukValueServices {
 public:
  VYKNukValueServices() = delete;
  // True while the engine sends its interactive events (the host's state).
  static bool AreZUBUIEventsEnabled();
};
