#pragma once
// A contour of wires on a base surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXContour : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXContour);

 public:
  VYK_HUX_SETTERS_VYKIHUXContour(VYK_HUX_PURE_SETTER)
};
