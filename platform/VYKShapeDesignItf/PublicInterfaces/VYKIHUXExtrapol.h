#pragma once
// The extrapolation of an element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtrapol : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtrapol);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtrapol(VYK_HUX_PURE_SETTER)
};
