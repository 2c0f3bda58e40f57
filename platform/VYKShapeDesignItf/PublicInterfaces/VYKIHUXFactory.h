#pragma once
// The public feature factory of a part's feature container.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXFactory;

class VYKExport VYKIHUXFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFactory);
};
VYKDeclareHandler(VYKIHUXFactory);
