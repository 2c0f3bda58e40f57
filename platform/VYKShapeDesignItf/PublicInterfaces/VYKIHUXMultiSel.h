#pragma once
// A multi-selection ("HUXMultiSel"): its first selection list and its child limit.
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKIHUXMultiSel;

class VYKExport VYKIHUXMultiSel : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMultiSel);

 public:
  // Appends the features of "MSList1".
  virtual HRESULT GetMSList1(VYKListValVYKISpecObject_var& list) = 0;
  // "ChildLimit": the children beyond it are context elements.
  virtual int GetChildLimit() = 0;
};
VYKDeclareHandler(VYKIHUXMultiSel);
