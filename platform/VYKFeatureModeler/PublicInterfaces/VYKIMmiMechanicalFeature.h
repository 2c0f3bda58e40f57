#pragma once
// A mechanical feature of the feature modeler: a feature that takes part in a part's
// mechanical model. A marker: it has no operation of its own.
#include "VYKFillDictionary.h"
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiMechanicalFeature;

class VYKExport VYKIMmiMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiMechanicalFeature);
};
VYKDeclareHandler(VYKIMmiMechanicalFeature);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMmiMechanicalFeature = VYKTie<VYKIMmiMechanicalFeature, T>;

using VYKListValVYKIMmiMechanicalFeature_var = VYKListVal<VYKIMmiMechanicalFeature_var>;
