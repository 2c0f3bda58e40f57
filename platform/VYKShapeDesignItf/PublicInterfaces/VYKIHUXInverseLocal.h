#pragma once
// The local inverse of an element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXInverseLocal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXInverseLocal);

 public:
  VYK_HUX_SETTERS_VYKIHUXInverseLocal(VYK_HUX_PURE_SETTER)
};
