#pragma once
// The inverse of an element's orientation.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXInverse : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXInverse);

 public:
  VYK_HUX_SETTERS_VYKIHUXInverse(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXInverse(VYK_HUX_PURE_READER)
};
