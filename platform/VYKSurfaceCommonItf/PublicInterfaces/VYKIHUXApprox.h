#pragma once
// The approximation manager of a feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXApprox;

class VYKExport VYKIHUXApprox : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXApprox);
};
VYKDeclareHandler(VYKIHUXApprox);
