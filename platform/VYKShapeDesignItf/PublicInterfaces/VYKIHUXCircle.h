#pragma once
// The circle family: what every circle answers (its limitation, its angles).
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCircle : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCircle);

 public:
  VYK_HUX_SETTERS_VYKIHUXCircle(VYK_HUX_PURE_SETTER)
};
