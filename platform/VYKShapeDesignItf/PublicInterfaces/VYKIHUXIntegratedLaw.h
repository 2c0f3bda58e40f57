#pragma once
// The integrated law of a fillet.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXIntegratedLaw : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXIntegratedLaw);

 public:
  VYK_HUX_SETTERS_VYKIHUXIntegratedLaw(VYK_HUX_PURE_SETTER)
};
