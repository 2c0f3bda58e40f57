#pragma once
// A point of the geometry modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKPoint;

class VYKExport VYKPoint : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKPoint);
};
VYKDeclareHandler(VYKPoint);
