#pragma once
// The feature modeler's set services: which features may take part in a set operation.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiSetServices;

class VYKExport VYKIMmiSetServices : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiSetServices);

 public:
  // S_OK when the modeler accepts the candidate; any other status refuses it.
  virtual HRESULT CheckFeature(const VYKBaseUnknown_var& candidate) = 0;
};
VYKDeclareHandler(VYKIMmiSetServices);
