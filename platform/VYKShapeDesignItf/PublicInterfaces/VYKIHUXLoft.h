#pragma once
// A loft through sections along guides.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLoft : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLoft);

 public:
  VYK_HUX_SETTERS_VYKIHUXLoft(VYK_HUX_PURE_SETTER)
};
