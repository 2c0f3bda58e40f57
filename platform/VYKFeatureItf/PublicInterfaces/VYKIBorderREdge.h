#pragma once
// A border edge of a skin selected on a feature's result.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIBorderREdge;

class VYKExport VYKIBorderREdge : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIBorderREdge);
};
VYKDeclareHandler(VYKIBorderREdge);
