#pragma once
// The element of a multiple element nearest to a reference.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXNear : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXNear);

 public:
  VYK_HUX_SETTERS_VYKIHUXNear(VYK_HUX_PURE_SETTER)
};
