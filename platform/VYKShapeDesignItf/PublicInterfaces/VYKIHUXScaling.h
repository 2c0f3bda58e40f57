#pragma once
// The scaling of an element about a reference.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXScaling : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXScaling);

 public:
  VYK_HUX_SETTERS_VYKIHUXScaling(VYK_HUX_PURE_SETTER)
};
