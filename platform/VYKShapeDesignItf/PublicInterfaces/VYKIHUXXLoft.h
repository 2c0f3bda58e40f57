#pragma once
// A cross loft, of the side catalog "VYKHUXXLoft.feat".
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXXLoft : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXXLoft);

 public:
  VYK_HUX_SETTERS_VYKIHUXXLoft(VYK_HUX_PURE_SETTER)
};
