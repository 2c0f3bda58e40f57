#pragma once
// The part feature: the root of a part's feature tree, father of its reference planes.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtPart;

class VYKExport VYKIPrtPart : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtPart);
};
VYKDeclareHandler(VYKIPrtPart);
