#pragma once
// A topological body: the geometric result of a feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKBody;

class VYKExport VYKBody : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKBody);
};
VYKDeclareHandler(VYKBody);
