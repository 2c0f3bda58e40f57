#pragma once
// A curve by three coordinate laws.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCurveEquations : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCurveEquations);

 public:
  VYK_HUX_SETTERS_VYKIHUXCurveEquations(VYK_HUX_PURE_SETTER)
};
