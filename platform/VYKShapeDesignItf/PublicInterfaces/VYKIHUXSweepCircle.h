#pragma once
// The sweep of a circle.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSweepCircle : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepCircle);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepCircle(VYK_HUX_PURE_SETTER)
};
