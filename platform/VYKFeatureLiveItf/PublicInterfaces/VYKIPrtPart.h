#pragma once
// The part feature: the root of a part's feature tree, father of its reference planes.
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtPart;

class VYKExport VYKIPrtPart : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtPart);

 public:
  // Appends the part's reference planes (its "ReferencePlanes", in their order) to `planes`;
  // none while the part has none. Journaled.
  virtual HRESULT GetReferencePlanes(VYKListValVYKISpecObject_var& planes) = 0;
};
VYKDeclareHandler(VYKIPrtPart);
