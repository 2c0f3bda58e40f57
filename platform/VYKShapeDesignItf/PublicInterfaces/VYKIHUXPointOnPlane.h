#pragma once
// A point on a plane, at two coordinates from a reference point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointOnPlane : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointOnPlane);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointOnPlane(VYK_HUX_PURE_SETTER)
};
