#pragma once
// A line feature of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfLine;

class VYKExport VYKIMfLine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfLine);
};
VYKDeclareHandler(VYKIMfLine);
