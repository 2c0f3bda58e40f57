#pragma once
// A circle tangent to three elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleTritangent : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleTritangent);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleTritangent(VYK_HUX_PURE_SETTER)
};
