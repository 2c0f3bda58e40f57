#pragma once
// A line normal to a surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLineNormal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLineNormal);

 public:
  VYK_HUX_SETTERS_VYKIHUXLineNormal(VYK_HUX_PURE_SETTER)
};
