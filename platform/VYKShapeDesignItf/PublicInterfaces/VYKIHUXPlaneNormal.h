#pragma once
// A plane normal to a curve at a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneNormal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneNormal);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneNormal(VYK_HUX_PURE_SETTER)
};
