#pragma once
// A plane at a distance from a reference plane.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneOffset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneOffset);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneOffset(VYK_HUX_PURE_SETTER)
};
