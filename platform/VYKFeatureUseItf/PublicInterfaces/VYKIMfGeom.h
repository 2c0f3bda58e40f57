#pragma once
// A geometric feature of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfGeom;

class VYKExport VYKIMfGeom : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfGeom);
};
VYKDeclareHandler(VYKIMfGeom);
