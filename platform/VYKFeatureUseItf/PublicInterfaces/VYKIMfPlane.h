#pragma once
// A plane feature of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfPlane;

class VYKExport VYKIMfPlane : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfPlane);
};
VYKDeclareHandler(VYKIMfPlane);
