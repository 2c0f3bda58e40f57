#pragma once
// A blend surface between two curves.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXBlend : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXBlend);

 public:
  VYK_HUX_SETTERS_VYKIHUXBlend(VYK_HUX_PURE_SETTER)
};
