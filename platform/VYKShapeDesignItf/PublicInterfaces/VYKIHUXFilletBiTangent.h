#pragma once
// A fillet tangent to two elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXFilletBiTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFilletBiTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXFilletBiTangent(VYK_HUX_PURE_SETTER)
};
