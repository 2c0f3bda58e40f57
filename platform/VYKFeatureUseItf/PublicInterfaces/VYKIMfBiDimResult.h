#pragma once
// A feature whose result is two-dimensional (skins, surfaces).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfBiDimResult;

class VYKExport VYKIMfBiDimResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfBiDimResult);
};
VYKDeclareHandler(VYKIMfBiDimResult);
