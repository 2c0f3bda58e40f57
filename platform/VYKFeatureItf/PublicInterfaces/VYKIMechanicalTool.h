#pragma once
// A body of a part used as a tool (a volume that features take as input).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalTool;

class VYKExport VYKIMechanicalTool : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalTool);
};
VYKDeclareHandler(VYKIMechanicalTool);
