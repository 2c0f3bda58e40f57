#pragma once
// A line tangent to a curve.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLineTangency : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLineTangency);

 public:
  VYK_HUX_SETTERS_VYKIHUXLineTangency(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLineTangency(VYK_HUX_READER_DECL)
};
