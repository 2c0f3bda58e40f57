#pragma once
// A curve parallel to a curve on a support.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCurvePar : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCurvePar);

 public:
  VYK_HUX_SETTERS_VYKIHUXCurvePar(VYK_HUX_PURE_SETTER)
};
