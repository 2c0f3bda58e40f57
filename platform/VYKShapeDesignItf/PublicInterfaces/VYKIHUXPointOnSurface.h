#pragma once
// A point on a surface, at a distance from a reference point along a direction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointOnSurface : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointOnSurface);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointOnSurface(VYK_HUX_PURE_SETTER)
};
