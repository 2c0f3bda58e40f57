#pragma once
// The rotation of an element about an axis.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXRotate : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXRotate);

 public:
  VYK_HUX_SETTERS_VYKIHUXRotate(VYK_HUX_PURE_SETTER)
};
