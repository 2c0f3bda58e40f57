#pragma once
// A circle by center and a point on it.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleCtrPt : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleCtrPt);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleCtrPt(VYK_HUX_PURE_SETTER)
};
