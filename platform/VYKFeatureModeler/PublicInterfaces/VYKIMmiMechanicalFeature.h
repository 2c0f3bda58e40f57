#pragma once
// The mechanical-feature interface of the feature modeler's interactive layer: a marker that an
// object is a mechanical feature of a part. Every geometric feature answers it.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiMechanicalFeature;

class VYKExport VYKIMmiMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiMechanicalFeature);
};
VYKDeclareHandler(VYKIMmiMechanicalFeature);
using VYKListValVYKIMmiMechanicalFeature_var = VYKListVal<VYKIMmiMechanicalFeature_var>;
