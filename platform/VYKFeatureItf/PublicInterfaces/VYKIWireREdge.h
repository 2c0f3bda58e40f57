#pragma once
// An edge of a wire selected on a feature's result.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIWireREdge;

class VYKExport VYKIWireREdge : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIWireREdge);
};
VYKDeclareHandler(VYKIWireREdge);
