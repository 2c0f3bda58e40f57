#pragma once
// A feature whose result is a volume.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfTriDimResult;

class VYKExport VYKIMfTriDimResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfTriDimResult);
};
VYKDeclareHandler(VYKIMfTriDimResult);
