#pragma once
// A line through a point along a direction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLinePtDir : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLinePtDir);

 public:
  VYK_HUX_SETTERS_VYKIHUXLinePtDir(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLinePtDir(VYK_HUX_READER_DECL)
};
