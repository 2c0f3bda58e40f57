#pragma once
// The rolling offset of curves.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXRollingOffset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXRollingOffset);

 public:
  VYK_HUX_SETTERS_VYKIHUXRollingOffset(VYK_HUX_PURE_SETTER)
};
