#pragma once
// The sweep of a conic.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSweepConic : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepConic);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepConic(VYK_HUX_PURE_SETTER)
};
