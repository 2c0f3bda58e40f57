#pragma once
// The explicit axis: an axis of the part's reference frame, a datum.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXAxisExplicit : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAxisExplicit);

 public:
  VYK_HUX_SETTERS_VYKIHUXAxisExplicit(VYK_HUX_PURE_SETTER)
};
