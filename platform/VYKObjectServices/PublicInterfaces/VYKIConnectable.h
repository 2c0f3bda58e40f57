#pragma once
// What connectors can attach to; in the stand-in a marker that grids ("HUXGrid") answer.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIConnectable;

class VYKExport VYKIConnectable : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIConnectable);
};
VYKDeclareHandler(VYKIConnectable);
