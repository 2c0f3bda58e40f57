#pragma once
// A feature whose result is one-dimensional (wires, curves).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfMonoDimResult;

class VYKExport VYKIMfMonoDimResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfMonoDimResult);
};
VYKDeclareHandler(VYKIMfMonoDimResult);
