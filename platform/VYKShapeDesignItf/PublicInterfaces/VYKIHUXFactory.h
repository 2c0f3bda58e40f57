#pragma once
// The public feature factory of a part's feature container: one operation for each feature
// kind and variant, and the datum forwarding. Every feature it makes lies in the container
// it extends. The operations, in the order of the interface, are the rows of
// VYKIHUXFactory.def.
#include "VYKHUXKindInterfaces.h"
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"
#include "VYKRawCollint.h"
#include "VYKSmartPtr.h"
#include "VYKUnicodeString.h"

class VYKMathPlane;

extern VYKExport const IID IID_VYKIHUXFactory;

class VYKExport VYKIHUXFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFactory);

 public:
#define VYK_HUX_FACTORY_OPERATION(Order, Family, Result, Operation, Parameters) virtual Result Operation Parameters = 0;
#include "VYKIHUXFactory.def"
};
VYKDeclareHandler(VYKIHUXFactory);
