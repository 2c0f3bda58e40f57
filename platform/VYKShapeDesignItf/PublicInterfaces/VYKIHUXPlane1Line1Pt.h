#pragma once
// A plane through a line and a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlane1Line1Pt : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane1Line1Pt);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlane1Line1Pt(VYK_HUX_PURE_SETTER)
};
