#pragma once
// Points repeated along a curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointsRepetition : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointsRepetition);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointsRepetition(VYK_HUX_PURE_SETTER)
};
