/*
 * Declares setters through the kind table's macro, leaving their bodies to implementers.
 */
#pragma once
// A spiral.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSpiral : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSpiral);

 public:
  VYK_HUX_SETTERS_VYKIHUXSpiral(VYK_HUX_PURE_SETTER)
};
