#pragma once
// A line tangent to two elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLineBiTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLineBiTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXLineBiTangent(VYK_HUX_PURE_SETTER)
};
