#pragma once
// A point on a curve, at a value from a reference point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointOnCurve : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointOnCurve);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointOnCurve(VYK_HUX_PURE_SETTER)
};
