#pragma once
// The private feature factory of a part's feature container.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXPrivateFactory;

class VYKExport VYKIHUXPrivateFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPrivateFactory);
};
VYKDeclareHandler(VYKIHUXPrivateFactory);
