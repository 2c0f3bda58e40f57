#pragma once
// A fill surface inside boundaries.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXFill : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFill);

 public:
  VYK_HUX_SETTERS_VYKIHUXFill(VYK_HUX_PURE_SETTER)
};
