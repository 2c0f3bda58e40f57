#pragma once
// A constraint of a conic curve at a point.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCurveCst : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCurveCst);

 public:
  VYK_HUX_SETTERS_VYKIHUXCurveCst(VYK_HUX_PURE_SETTER)
};
