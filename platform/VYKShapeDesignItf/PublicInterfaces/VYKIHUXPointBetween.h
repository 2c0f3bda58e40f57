#pragma once
// A point between two points, at a ratio.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointBetween : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointBetween);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointBetween(VYK_HUX_PURE_SETTER)
};
