#pragma once
// The trim of two elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXTrim : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTrim);

 public:
  VYK_HUX_SETTERS_VYKIHUXTrim(VYK_HUX_PURE_SETTER)
};
