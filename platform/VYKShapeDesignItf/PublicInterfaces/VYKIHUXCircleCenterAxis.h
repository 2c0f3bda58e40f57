#pragma once
// A circle about an axis through a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleCenterAxis : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleCenterAxis);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleCenterAxis(VYK_HUX_PURE_SETTER)
};
