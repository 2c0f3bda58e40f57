#pragma once
// A conic curve by its constraints.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXConic : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXConic);

 public:
  VYK_HUX_SETTERS_VYKIHUXConic(VYK_HUX_PURE_SETTER)
};
