/*
 * Setter rows become pure virtuals in row order, which also fixes their vtable order.
 */
#pragma once
// The multiple extraction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtractMulti : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtractMulti);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtractMulti(VYK_HUX_PURE_SETTER)
};
