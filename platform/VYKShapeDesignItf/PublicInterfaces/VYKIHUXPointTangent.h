#pragma once
// The point of a curve tangent to a direction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointTangent(VYK_HUX_PURE_SETTER)
};
