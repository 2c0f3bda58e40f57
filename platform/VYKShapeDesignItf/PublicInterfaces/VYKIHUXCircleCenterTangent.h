#pragma once
// A circle by a center element, tangent to a curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleCenterTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleCenterTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleCenterTangent(VYK_HUX_PURE_SETTER)
};
