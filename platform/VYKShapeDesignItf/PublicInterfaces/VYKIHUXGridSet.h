#pragma once
// A grid set of a working support.
#include "VYKHUXKindTable.h"
#include "VYKIHUXDirection.h"

class VYKExport VYKIHUXGridSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridSet);

 public:
  // The readers give its "Origin" and its "Direction", empty when not set.
  VYK_HUX_SETTERS_VYKIHUXGridSet(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXGridSet(VYK_HUX_PURE_READER)
};
