#pragma once
// A circle by center and radius.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircleCtrRad : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircleCtrRad);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircleCtrRad(VYK_HUX_PURE_SETTER)
};
