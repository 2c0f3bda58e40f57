#pragma once
// A line at an angle to a curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLineAngle : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLineAngle);

 public:
  VYK_HUX_SETTERS_VYKIHUXLineAngle(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLineAngle(VYK_HUX_READER_DECL)
};
