#pragma once
// The mid surface of a solid.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXMidSurface : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMidSurface);

 public:
  VYK_HUX_SETTERS_VYKIHUXMidSurface(VYK_HUX_PURE_SETTER)
};
