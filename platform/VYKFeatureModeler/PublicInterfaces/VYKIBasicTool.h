#pragma once
// A tool (a body) of a part.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIBasicTool;

class VYKExport VYKIBasicTool : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIBasicTool);
};
VYKDeclareHandler(VYKIBasicTool);
