/*
 * Its IID and smart pointer are already declared by VYKHUXKindTable.h, hence none here.
 */
#pragma once
// An extruded surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtrude : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtrude);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtrude(VYK_HUX_PURE_SETTER)
};
