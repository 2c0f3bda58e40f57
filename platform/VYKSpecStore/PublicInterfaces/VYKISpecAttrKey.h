#pragma once
// An attribute key: one object per (catalog, attribute name) for the whole process.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISpecAttrKey;

class VYKExport VYKISpecAttrKey : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttrKey);

 public:
  virtual const char* GetName() = 0;
  virtual const char* GetCatalogName() = 0;
};
VYKDeclareHandler(VYKISpecAttrKey);
using VYKListValVYKISpecAttrKey_var = VYKListVal<VYKISpecAttrKey_var>;
