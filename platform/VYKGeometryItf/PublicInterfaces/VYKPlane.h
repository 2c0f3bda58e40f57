#pragma once
// A plane of the geometry modeler: origin + u first + v second, on an orthonormal frame.
#include "VYKMathPlane.h"
#include "VYKSurface.h"

extern VYKExport const IID IID_VYKPlane;

class VYKExport VYKPlane : public VYKSurface {
  VYKDeclareInterface(VYKPlane);

 public:
  // Fills `plane` with the plane's origin and directions.
  virtual void GetAxis(VYKMathPlane& plane) const = 0;
};
VYKDeclareHandler(VYKPlane);
