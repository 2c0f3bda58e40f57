/*
 * Takes its setters from the kind table, so signatures change there, not here.
 */
#pragma once
// The revolution surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXRevol : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXRevol);

 public:
  VYK_HUX_SETTERS_VYKIHUXRevol(VYK_HUX_PURE_SETTER)
};
