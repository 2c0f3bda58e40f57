#pragma once
// A symbolic reference to an element of another feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmrSymbolicReference;

class VYKExport VYKIMmrSymbolicReference : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmrSymbolicReference);
};
VYKDeclareHandler(VYKIMmrSymbolicReference);
