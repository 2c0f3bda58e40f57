#pragma once
// The direction feature: by an element, by components, or by three ratio parameters.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXDirection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDirection);

 public:
  VYK_HUX_SETTERS_VYKIHUXDirection(VYK_HUX_PURE_SETTER)
};
