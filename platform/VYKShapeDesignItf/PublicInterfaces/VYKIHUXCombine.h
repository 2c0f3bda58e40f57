#pragma once
// The combination of two curves along directions.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCombine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCombine);

 public:
  VYK_HUX_SETTERS_VYKIHUXCombine(VYK_HUX_PURE_SETTER)
};
