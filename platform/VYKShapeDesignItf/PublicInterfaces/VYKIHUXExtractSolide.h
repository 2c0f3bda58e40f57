#pragma once
// The extraction from a solid.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXExtractSolide : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtractSolide);

 public:
  VYK_HUX_SETTERS_VYKIHUXExtractSolide(VYK_HUX_PURE_SETTER)
};
