#pragma once
// The extraction from a solid.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXExtractSolide;

class VYKExport VYKIHUXExtractSolide : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXExtractSolide);
};
VYKDeclareHandler(VYKIHUXExtractSolide);
