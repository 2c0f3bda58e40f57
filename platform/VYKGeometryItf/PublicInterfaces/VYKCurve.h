#pragma once
// A curve of the geometry modeler: a point for each parameter, and the limits it was made with.
#include "VYKCrvLimits.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKCurve;

class VYKExport VYKCurve : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKCurve);

 public:
  virtual void GetLimits(VYKCrvLimits& limits) const = 0;
  // The point of parameter t (inside the limits or not).
  virtual VYKMathPoint EvalPoint(double t) const = 0;
};
VYKDeclareHandler(VYKCurve);
