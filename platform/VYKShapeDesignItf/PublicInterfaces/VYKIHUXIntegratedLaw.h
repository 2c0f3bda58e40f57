#pragma once
// The integrated law of a fillet.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXIntegratedLaw;

class VYKExport VYKIHUXIntegratedLaw : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXIntegratedLaw);
};
VYKDeclareHandler(VYKIHUXIntegratedLaw);
