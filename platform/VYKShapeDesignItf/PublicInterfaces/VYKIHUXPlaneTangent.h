#pragma once
// A plane tangent to a surface at a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneTangent(VYK_HUX_PURE_SETTER)
};
