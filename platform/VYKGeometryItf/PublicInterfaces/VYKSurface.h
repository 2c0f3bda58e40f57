#pragma once
// A surface of the geometry modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKSurface;

class VYKExport VYKSurface : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKSurface);
};
VYKDeclareHandler(VYKSurface);
