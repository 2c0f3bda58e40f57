#pragma once
// The assembly of elements into one.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXAssemble : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAssemble);

 public:
  VYK_HUX_SETTERS_VYKIHUXAssemble(VYK_HUX_PURE_SETTER)
};
