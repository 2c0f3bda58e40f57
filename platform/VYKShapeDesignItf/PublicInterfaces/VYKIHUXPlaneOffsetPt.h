#pragma once
// A plane parallel to a reference plane through a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneOffsetPt : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneOffsetPt);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneOffsetPt(VYK_HUX_PURE_SETTER)
};
