#pragma once
// A polyline through points, with corner radii.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPolyline : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPolyline);

 public:
  VYK_HUX_SETTERS_VYKIHUXPolyline(VYK_HUX_PURE_SETTER)
};
