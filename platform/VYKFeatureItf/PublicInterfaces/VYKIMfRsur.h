#pragma once
// A face selected on a feature's result, as the feature modeler names it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfRsur;

class VYKExport VYKIMfRsur : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfRsur);
};
VYKDeclareHandler(VYKIMfRsur);
