#pragma once
// A B-Rep element that a feature uses (its B-Rep inputs).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiUseMfBRep;

class VYKExport VYKIMmiUseMfBRep : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiUseMfBRep);
};
VYKDeclareHandler(VYKIMmiUseMfBRep);

#include "VYKListVal.h"
using VYKListValVYKIMmiUseMfBRep_var = VYKListVal<VYKIMmiUseMfBRep_var>;
