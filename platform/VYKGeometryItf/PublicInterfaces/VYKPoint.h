#pragma once
// A point of the geometry modeler.
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKPoint;

class VYKExport VYKPoint : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKPoint);

 public:
  virtual void GetCoord(double& x, double& y, double& z) const = 0;
  virtual VYKMathPoint GetMathPoint() const = 0;
};
VYKDeclareHandler(VYKPoint);
