#pragma once
// The bisecting line of two lines.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLineBisecting : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLineBisecting);

 public:
  VYK_HUX_SETTERS_VYKIHUXLineBisecting(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLineBisecting(VYK_HUX_READER_DECL)
};
