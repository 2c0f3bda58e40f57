#pragma once
// A mask of a part: of type 1 (two positions) or 2 (a position and a size), with an axis.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXMask : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMask);

 public:
  VYK_HUX_SETTERS_VYKIHUXMask(VYK_HUX_PURE_SETTER)
};
