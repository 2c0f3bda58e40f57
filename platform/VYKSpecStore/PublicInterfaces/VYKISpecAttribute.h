#pragma once
// An attribute of a feature, as an object.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISpecAttribute;

class VYKExport VYKISpecAttribute : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttribute);
};
VYKDeclareHandler(VYKISpecAttribute);

#include "VYKListVal.h"
using VYKListValVYKISpecAttribute_var = VYKListVal<VYKISpecAttribute_var>;
