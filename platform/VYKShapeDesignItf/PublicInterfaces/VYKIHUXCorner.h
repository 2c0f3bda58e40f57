#pragma once
// A corner between two elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCorner : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCorner);

 public:
  VYK_HUX_SETTERS_VYKIHUXCorner(VYK_HUX_PURE_SETTER)
};
