#pragma once
// A geometric feature of the feature modeler.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfGeom;

class VYKExport VYKIMfGeom : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfGeom);
};
VYKDeclareHandler(VYKIMfGeom);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMfGeom = VYKTie<VYKIMfGeom, T>;
