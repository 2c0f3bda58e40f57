#pragma once
// A circle tangent to two elements with a radius.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleBitangentRadius : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleBitangentRadius);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleBitangentRadius(VYK_HUX_PURE_SETTER)
};
