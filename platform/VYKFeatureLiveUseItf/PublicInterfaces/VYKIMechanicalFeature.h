#pragma once
// A mechanical feature of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalFeature;

class VYKExport VYKIMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalFeature);
};
VYKDeclareHandler(VYKIMechanicalFeature);
