#pragma once
// A plane through two lines.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlane2Lines : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlane2Lines);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlane2Lines(VYK_HUX_PURE_SETTER)
};
