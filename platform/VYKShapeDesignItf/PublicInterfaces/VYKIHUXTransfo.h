#pragma once
// Answered by every transformation feature ("HUXTransfo" and its sub-types), which is how other
// code tells a transformation from other features; it takes the creation mode.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXTransfo : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTransfo);

 public:
  VYK_HUX_SETTERS_VYKIHUXTransfo(VYK_HUX_PURE_SETTER)
};
