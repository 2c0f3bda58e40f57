/*
 * Its operations come from the setter table, so signatures change there, not here.
 */
#pragma once
// A cylindrical surface.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXCylinder : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCylinder);

 public:
  VYK_HUX_SETTERS_VYKIHUXCylinder(VYK_HUX_PURE_SETTER)
};
