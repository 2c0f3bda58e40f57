#pragma once
// A grid set of a working support.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXGridSet;

class VYKExport VYKIHUXGridSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridSet);
};
VYKDeclareHandler(VYKIHUXGridSet);
