#pragma once
// The feature modeler's activity interface of a feature: is it deactivated, activate it,
// deactivate it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalProperties;

class VYKExport VYKIMechanicalProperties : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalProperties);

 public:
  // 1 when the feature is deactivated, 0 otherwise.
  virtual int IsInactive() = 0;
  virtual HRESULT Activate() = 0;
  virtual HRESULT InActivate() = 0;
};
VYKDeclareHandler(VYKIMechanicalProperties);
