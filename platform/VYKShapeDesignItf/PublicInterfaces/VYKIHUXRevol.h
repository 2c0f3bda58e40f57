#pragma once
// The revolution surface.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXRevol;

class VYKExport VYKIHUXRevol : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXRevol);
};
VYKDeclareHandler(VYKIHUXRevol);
