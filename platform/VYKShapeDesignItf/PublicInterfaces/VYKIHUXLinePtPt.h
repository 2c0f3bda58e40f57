/*
 * Setters expand to pure virtuals, while readers are non-virtual and return their value through a
 * reference.
 */
#pragma once
// A line through two points.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLinePtPt : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLinePtPt);

 public:
  VYK_HUX_SETTERS_VYKIHUXLinePtPt(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLinePtPt(VYK_HUX_READER_DECL)
};
