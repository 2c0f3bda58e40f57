#pragma once
// The direction feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXDirection;

class VYKExport VYKIHUXDirection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDirection);
};
VYKDeclareHandler(VYKIHUXDirection);
