#pragma once
// A plane between two planes, at a ratio.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneBetween : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneBetween);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneBetween(VYK_HUX_PURE_SETTER)
};
