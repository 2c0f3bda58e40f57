#pragma once
// The approximation that a feature keeps of its result.
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXApproxManager;

class VYKExport VYKIHUXApproxManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXApproxManager);

 public:
  // The approximation feature in `approximation` (overwritten; empty when none).
  virtual HRESULT GetApproximation(VYKISpecObject_var& approximation) = 0;
};
VYKDeclareHandler(VYKIHUXApproxManager);
