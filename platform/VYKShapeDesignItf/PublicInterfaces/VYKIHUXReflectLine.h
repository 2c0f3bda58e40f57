#pragma once
// The reflect line of a surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXReflectLine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXReflectLine);

 public:
  VYK_HUX_SETTERS_VYKIHUXReflectLine(VYK_HUX_PURE_SETTER)
};
