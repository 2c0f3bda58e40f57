#pragma once
// A fillet tangent to three elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXFilletTriTangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFilletTriTangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXFilletTriTangent(VYK_HUX_PURE_SETTER)
};
