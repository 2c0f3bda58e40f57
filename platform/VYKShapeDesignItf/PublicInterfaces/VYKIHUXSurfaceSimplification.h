/*
 * Exposes only setters expanded from the kind table; implementing classes supply the bodies behind
 * them.
 */
#pragma once
// A simplified surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSurfaceSimplification : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSurfaceSimplification);

 public:
  VYK_HUX_SETTERS_VYKIHUXSurfaceSimplification(VYK_HUX_PURE_SETTER)
};
