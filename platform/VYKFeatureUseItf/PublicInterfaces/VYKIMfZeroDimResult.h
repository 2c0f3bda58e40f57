#pragma once
// A feature whose result is zero-dimensional (points).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfZeroDimResult;

class VYKExport VYKIMfZeroDimResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfZeroDimResult);
};
VYKDeclareHandler(VYKIMfZeroDimResult);
