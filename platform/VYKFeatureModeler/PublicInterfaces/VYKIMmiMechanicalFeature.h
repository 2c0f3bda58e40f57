#pragma once
// A mechanical feature of the feature modeler: a feature that takes part in a part's
// mechanical model. A marker: it has no operation of its own.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiMechanicalFeature;

class VYKExport VYKIMmiMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiMechanicalFeature);
};
VYKDeclareHandler(VYKIMmiMechanicalFeature);

using VYKListValVYKIMmiMechanicalFeature_var = VYKListVal<VYKIMmiMechanicalFeature_var>;
