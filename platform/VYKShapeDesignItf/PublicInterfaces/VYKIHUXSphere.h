/*
 * Leaves every setter pure virtual, so this interface alone cannot be instantiated.
 */
#pragma once
// A spherical surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSphere : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSphere);

 public:
  VYK_HUX_SETTERS_VYKIHUXSphere(VYK_HUX_PURE_SETTER)
};
