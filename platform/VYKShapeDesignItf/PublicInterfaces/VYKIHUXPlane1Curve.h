#pragma once
// The plane of a planar curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlane1Curve : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane1Curve);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlane1Curve(VYK_HUX_PURE_SETTER)
};
