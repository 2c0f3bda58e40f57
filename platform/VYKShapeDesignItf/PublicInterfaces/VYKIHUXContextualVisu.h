#pragma once
// Whether a contextual feature is shown: 1 activated, 0 switched off, -1 neither.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXContextualVisu;

class VYKExport VYKIHUXContextualVisu : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXContextualVisu);

 public:
  virtual HRESULT ActivateContextualVisu() = 0;
  virtual HRESULT DeactivateContextualVisu() = 0;
  virtual HRESULT GetContextualVisuStatus(int* status) = 0;
};
VYKDeclareHandler(VYKIHUXContextualVisu);
