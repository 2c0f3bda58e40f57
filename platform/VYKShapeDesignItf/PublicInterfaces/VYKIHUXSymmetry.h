#pragma once
// The symmetric of an element about a reference.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSymmetry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSymmetry);

 public:
  VYK_HUX_SETTERS_VYKIHUXSymmetry(VYK_HUX_PURE_SETTER)
};
