/*
 * Pure interface generated from setter rows, whose parameters are named a1, a2 and so on.
 */
#pragma once
// The healing of bodies.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXHealing : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXHealing);

 public:
  VYK_HUX_SETTERS_VYKIHUXHealing(VYK_HUX_PURE_SETTER)
};
