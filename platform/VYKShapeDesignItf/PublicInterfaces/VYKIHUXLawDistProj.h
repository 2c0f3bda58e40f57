#pragma once
// A law by distance to a projected reference.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLawDistProj : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLawDistProj);

 public:
  VYK_HUX_SETTERS_VYKIHUXLawDistProj(VYK_HUX_PURE_SETTER)
};
