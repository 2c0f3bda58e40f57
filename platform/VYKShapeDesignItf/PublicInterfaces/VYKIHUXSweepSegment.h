#pragma once
// The sweep of a segment.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSweepSegment : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepSegment);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepSegment(VYK_HUX_PURE_SETTER)
};
