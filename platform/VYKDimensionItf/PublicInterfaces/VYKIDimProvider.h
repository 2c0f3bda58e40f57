#pragma once
// What gives dimensions their display: a part's feature container answers it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIDimProvider;

class VYKExport VYKIDimProvider : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDimProvider);
};
VYKDeclareHandler(VYKIDimProvider);
