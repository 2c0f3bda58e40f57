#pragma once
// A value of the knowledge engine, as a parameter hands it out.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukInst;

class VYKExport VYKINukInst : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukInst);

 public:
  // The magnitude in the engine's units: metres for a length, radians for an angle.
  virtual double AsReal() = 0;
};
VYKDeclareHandler(VYKINukInst);
