#pragma once
// The local inverse ("HUXInverseLocal"): what it answers is only that it is one.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXInverseLocal;

class VYKExport VYKIHUXInverseLocal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXInverseLocal);
};
VYKDeclareHandler(VYKIHUXInverseLocal);
