#pragma once
// A plane of the geometry modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKPlane;

class VYKExport VYKPlane : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKPlane);
};
VYKDeclareHandler(VYKPlane);
