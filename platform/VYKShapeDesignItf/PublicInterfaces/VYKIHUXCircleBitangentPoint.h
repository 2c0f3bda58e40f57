#pragma once
// A circle tangent to two elements through a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleBitangentPoint : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleBitangentPoint);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleBitangentPoint(VYK_HUX_PURE_SETTER)
};
