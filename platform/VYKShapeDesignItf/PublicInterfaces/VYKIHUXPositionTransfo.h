#pragma once
// The positioning transformation of an explicit sweep's profile.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPositionTransfo : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPositionTransfo);

 public:
  VYK_HUX_SETTERS_VYKIHUXPositionTransfo(VYK_HUX_PURE_SETTER)
};
