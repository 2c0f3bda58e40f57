#pragma once
// A point feature of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfPoint;

class VYKExport VYKIMfPoint : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfPoint);
};
VYKDeclareHandler(VYKIMfPoint);
