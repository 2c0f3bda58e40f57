#pragma once
// The orientation of a selected element and the point it is best shown at, in a context.
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIOrientation;

class VYKExport VYKIOrientation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIOrientation);

 public:
  virtual int GetOrientation(const VYKBaseUnknown_var& context) = 0;
  virtual VYKMathPoint GetFavoritePoint(const VYKBaseUnknown_var& context) = 0;
};
VYKDeclareHandler(VYKIOrientation);
