#pragma once
// A plane at an angle to a reference plane about an axis.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneAngle : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneAngle);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneAngle(VYK_HUX_PURE_SETTER)
};
