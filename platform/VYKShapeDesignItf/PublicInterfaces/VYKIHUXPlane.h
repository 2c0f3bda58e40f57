#pragma once
// The plane family: what every plane answers (its orientation, its position); served by the library's plane extension.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlane : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlane(VYK_HUX_PURE_SETTER)
};
