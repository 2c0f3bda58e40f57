#pragma once
// A circle through three points.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircle3Points : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircle3Points);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircle3Points(VYK_HUX_PURE_SETTER)
};
