#pragma once
// A multi-selection ("HUXMultiSel"): its first selection list, its child limit
// and an option.
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKIHUXMultiSel;

class VYKExport VYKIHUXMultiSel : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMultiSel);

 public:
  // Appends the features of "MSList1".
  virtual HRESULT GetMSList1(VYKListValVYKISpecObject_var& list) = 0;
  // "ChildLimit": the children beyond it are context elements.
  virtual int GetChildLimit() = 0;
  // The multi-selection's own option; journaled, stored nowhere.
  virtual HRESULT SetIntegerOption(const int& option) = 0;
};
VYKDeclareHandler(VYKIHUXMultiSel);
