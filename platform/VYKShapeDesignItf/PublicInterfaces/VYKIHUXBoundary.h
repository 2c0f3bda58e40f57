#pragma once
// The boundary of a surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXBoundary : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXBoundary);

 public:
  VYK_HUX_SETTERS_VYKIHUXBoundary(VYK_HUX_PURE_SETTER)
};
