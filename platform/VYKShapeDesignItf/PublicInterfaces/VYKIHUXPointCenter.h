#pragma once
// The center of a curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPointCenter : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPointCenter);

 public:
  VYK_HUX_SETTERS_VYKIHUXPointCenter(VYK_HUX_PURE_SETTER)
};
