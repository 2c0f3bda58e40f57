#pragma once
// A feature whose geometry is slave to another's.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISlaveGeometry;

class VYKExport VYKISlaveGeometry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISlaveGeometry);
};
VYKDeclareHandler(VYKISlaveGeometry);
