#pragma once
// A feature whose geometry is slave to another's.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISlaveGeometry;

class VYKExport VYKISlaveGeometry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISlaveGeometry);
};
VYKDeclareHandler(VYKISlaveGeometry);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKISlaveGeometry = VYKTie<VYKISlaveGeometry, T>;
