#pragma once
// The mean plane of a set of elements.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPlaneMean : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPlaneMean);

 public:
  VYK_HUX_SETTERS_VYKIHUXPlaneMean(VYK_HUX_PURE_SETTER)
};
