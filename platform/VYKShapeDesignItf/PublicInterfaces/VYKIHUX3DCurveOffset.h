#pragma once
// The offset of a curve in space along a direction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUX3DCurveOffset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX3DCurveOffset);

 public:
  VYK_HUX_SETTERS_VYKIHUX3DCurveOffset(VYK_HUX_PURE_SETTER)
};
