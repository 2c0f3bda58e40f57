#pragma once
// The contextual status of a feature under its father.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiContextualManager;

class VYKExport VYKIMmiContextualManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiContextualManager);

 public:
  // The stored status; S_OK once one was set.
  virtual HRESULT GetContextualStatus(int* status) = 0;
  virtual HRESULT SetContextualStatus(int status) = 0;
  // 1 when the feature is a context element of its father, 0 otherwise.
  virtual HRESULT ComputeContextualStatus(int* status) = 0;
};
VYKDeclareHandler(VYKIMmiContextualManager);
