#pragma once
// The extremum of an element along directions.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtremum : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtremum);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtremum(VYK_HUX_PURE_SETTER)
};
