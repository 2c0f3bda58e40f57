#pragma once
// What the host asks the part feature ("MechanicalPart") of a new part.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiNewPartApplication;

class VYKExport VYKIMmiNewPartApplication : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiNewPartApplication);

 public:
  virtual HRESULT SetUpNewPart() = 0;
};
VYKDeclareHandler(VYKIMmiNewPartApplication);
