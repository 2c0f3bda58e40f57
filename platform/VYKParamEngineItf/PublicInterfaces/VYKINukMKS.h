#pragma once
// The unit system of a knowledge parameter.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukMKS;

class VYKExport VYKINukMKS : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukMKS);

 public:
  // 1 when the parameter's value is outside the engine's unit system.
  virtual int IsOutside() = 0;
  virtual int GetMKS() = 0;
  virtual HRESULT SetMKS(int mks) = 0;
};
VYKDeclareHandler(VYKINukMKS);
