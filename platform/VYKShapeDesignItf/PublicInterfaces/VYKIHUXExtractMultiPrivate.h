#pragma once
// The private side of a multiple extraction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtractMultiPrivate : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtractMultiPrivate);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtractMultiPrivate(VYK_HUX_PURE_SETTER)
};
