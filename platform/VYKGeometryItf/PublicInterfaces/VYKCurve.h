#pragma once
// A curve of the geometry modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKCurve;

class VYKExport VYKCurve : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKCurve);
};
VYKDeclareHandler(VYKCurve);
