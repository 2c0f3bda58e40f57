#pragma once
// A point by coordinates: three coordinate parameters and an optional reference point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointCoord : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointCoord);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointCoord(VYK_HUX_PURE_SETTER)
};
