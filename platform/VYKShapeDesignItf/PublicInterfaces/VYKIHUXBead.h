#pragma once
// A bead, of the side catalog "VYKHUXBead.feat": options, directions and dimensions.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXBead : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXBead);

 public:
  VYK_HUX_SETTERS_VYKIHUXBead(VYK_HUX_PURE_SETTER)
};
