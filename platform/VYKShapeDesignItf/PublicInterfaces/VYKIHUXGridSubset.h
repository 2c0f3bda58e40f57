#pragma once
// A subset of a working support's grid.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXGridSubset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridSubset);

 public:
  VYK_HUX_SETTERS_VYKIHUXGridSubset(VYK_HUX_PURE_SETTER)
};
