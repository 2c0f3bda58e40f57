#pragma once
// An element of a feature's geometry as the feature modeler hands it out: a cell of a result
// body, reached from a feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIBRepAccess;

class VYKExport VYKIBRepAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIBRepAccess);
};
VYKDeclareHandler(VYKIBRepAccess);
