#pragma once
// A knowledge parameter's value as the model stores it: millimetres for a length, degrees
// for an angle, the number itself for a real.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIParmAsStored;

class VYKExport VYKIParmAsStored : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIParmAsStored);

 public:
  virtual HRESULT ValuateStored(double value) = 0;
  virtual double ValueStored() = 0;
};
VYKDeclareHandler(VYKIParmAsStored);
