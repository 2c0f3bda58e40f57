/*
 * Its setters expand from the kind table as pure virtuals for implementers to override.
 */
#pragma once
// An offset surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXOffset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXOffset);

 public:
  VYK_HUX_SETTERS_VYKIHUXOffset(VYK_HUX_PURE_SETTER)
};
