#pragma once
// A B-Rep element selected on a feature's result.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfBRep;

class VYKExport VYKIMfBRep : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfBRep);
};
VYKDeclareHandler(VYKIMfBRep);
