#pragma once
// A mechanical feature as the feature modeler's interactive layer sees it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiMechanicalFeature;

class VYKExport VYKIMmiMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiMechanicalFeature);
};
VYKDeclareHandler(VYKIMmiMechanicalFeature);

#include "VYKListVal.h"
using VYKListValVYKIMmiMechanicalFeature_var = VYKListVal<VYKIMmiMechanicalFeature_var>;
