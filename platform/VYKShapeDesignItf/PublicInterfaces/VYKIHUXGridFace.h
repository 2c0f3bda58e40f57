#pragma once
// A grid face of a working support.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXGridFace : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridFace);

 public:
  VYK_HUX_SETTERS_VYKIHUXGridFace(VYK_HUX_PURE_SETTER)
};
