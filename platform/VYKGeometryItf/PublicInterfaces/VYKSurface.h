#pragma once
// A surface of the geometry modeler: a point for each pair of parameters, and the limits it was
// made with.
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"
#include "VYKSurLimits.h"

extern VYKExport const IID IID_VYKSurface;

class VYKExport VYKSurface : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKSurface);

 public:
  virtual void GetLimits(VYKSurLimits& limits) const = 0;
  virtual VYKMathPoint EvalPoint(double u, double v) const = 0;
};
VYKDeclareHandler(VYKSurface);
