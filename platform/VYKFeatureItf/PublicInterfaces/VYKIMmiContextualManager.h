#pragma once
// The contextual status of a feature: nonzero for a feature that belongs to a context.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiContextualManager;

class VYKExport VYKIMmiContextualManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiContextualManager);

 public:
  virtual HRESULT ComputeContextualStatus(int& status) = 0;
};
VYKDeclareHandler(VYKIMmiContextualManager);
