#pragma once
// A law of the knowledge engine.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukLaw;

class VYKExport VYKINukLaw : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukLaw);
};
VYKDeclareHandler(VYKINukLaw);
