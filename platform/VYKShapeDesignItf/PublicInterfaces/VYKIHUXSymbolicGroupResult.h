#pragma once
// A symbolic group result ("HUXSymbolicGroupResult").
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKIHUXSymbolicGroupResult;

class VYKExport VYKIHUXSymbolicGroupResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSymbolicGroupResult);

 public:
  // Appends its results ("Refs", in order) to `results`.
  virtual HRESULT GetResults(VYKListValVYKISpecObject_var& results) = 0;
};
VYKDeclareHandler(VYKIHUXSymbolicGroupResult);
