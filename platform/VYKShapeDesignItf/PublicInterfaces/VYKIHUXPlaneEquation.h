#pragma once
// A plane by the four coefficients of its equation.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneEquation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneEquation);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneEquation(VYK_HUX_PURE_SETTER)
};
