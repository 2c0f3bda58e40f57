#pragma once
// A mechanical feature as the feature modeler's interactive layer sees it.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiMechanicalFeature;

class VYKExport VYKIMmiMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiMechanicalFeature);
};
VYKDeclareHandler(VYKIMmiMechanicalFeature);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMmiMechanicalFeature = VYKTie<VYKIMmiMechanicalFeature, T>;

#include "VYKListVal.h"
using VYKListValVYKIMmiMechanicalFeature_var = VYKListVal<VYKIMmiMechanicalFeature_var>;
