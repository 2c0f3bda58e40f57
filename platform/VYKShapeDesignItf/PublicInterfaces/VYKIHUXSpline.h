/*
 * Gets its pure virtual setters by expanding this kind's list from the shared table.
 */
#pragma once
// A spline through points.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSpline : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSpline);

 public:
  VYK_HUX_SETTERS_VYKIHUXSpline(VYK_HUX_PURE_SETTER)
};
