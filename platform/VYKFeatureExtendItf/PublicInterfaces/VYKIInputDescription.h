#pragma once
// How a feature describes its inputs to the feature modeler: the inputs it modifies, its
// principal input and the kind of description.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIInputDescription;

class VYKExport VYKIInputDescription : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIInputDescription);

 public:
  // Replaces the content of `inputs` with the inputs that the feature modifies.
  virtual HRESULT ListModifiedInputs(VYKListValVYKBaseUnknown_var& inputs) = 0;
  virtual HRESULT GetPrincipalInput(VYKBaseUnknown_var& input) = 0;
  virtual HRESULT GetDescriptionType(int& type) = 0;
};
VYKDeclareHandler(VYKIInputDescription);
