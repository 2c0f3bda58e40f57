#pragma once
// A sweep of sketches.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSweepSketch : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepSketch);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepSketch(VYK_HUX_PURE_SETTER)
};
