#pragma once
// A circle through two points with a radius.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircle2PointsRad : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircle2PointsRad);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircle2PointsRad(VYK_HUX_PURE_SETTER)
};
