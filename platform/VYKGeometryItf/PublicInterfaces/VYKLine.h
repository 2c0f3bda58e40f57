#pragma once
// A line of the geometry modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKLine;

class VYKExport VYKLine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKLine);
};
VYKDeclareHandler(VYKLine);
