#pragma once
// A plane through three points.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlane3Points : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane3Points);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlane3Points(VYK_HUX_PURE_SETTER)
};
