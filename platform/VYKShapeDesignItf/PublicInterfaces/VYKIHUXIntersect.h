#pragma once
// The intersection of two elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXIntersect : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXIntersect);

 public:
  VYK_HUX_SETTERS_VYKIHUXIntersect(VYK_HUX_PURE_SETTER)
};
