/*
 * Declares calls that set, read or list the features an attribute refers to and report the outcome
 * as an HRESULT.
 */
#pragma once
// Feature references of an attribute, by key.
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKISpecAttrSet;

class VYKExport VYKISpecAttrSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecAttrSet);

 public:
  virtual HRESULT SetSpecObject(VYKISpecAttrKey* key, const VYKISpecObject_var& value, int index = 0) = 0;
  // The feature comes back through `value`, while the same-named call of VYKISpecAttrAccess
  // returns a pointer.
  virtual HRESULT GetSpecObject(VYKISpecAttrKey* key, VYKISpecObject_var& value, int index = 0) = 0;
  virtual HRESULT ListSpecObjects(VYKISpecAttrKey* key, VYKListValVYKISpecObject_var& values) = 0;
};
VYKDeclareHandler(VYKISpecAttrSet);
