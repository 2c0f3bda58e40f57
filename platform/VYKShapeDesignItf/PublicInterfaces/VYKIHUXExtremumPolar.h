#pragma once
// The polar extremum of a profile.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtremumPolar : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtremumPolar);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtremumPolar(VYK_HUX_PURE_SETTER)
};
