#pragma once
// A plane of the geometry modeler: origin + u first + v second, on an orthonormal frame.
#include "VYKMathPlane.h"
#include "VYKSurface.h"

extern VYKExport const IID IID_VYKPlane;

class VYKExport VYKPlane : public VYKSurface {
  VYKDeclareInterface(VYKPlane);

 public:
#define VYK_GEOMETRY_OPERATION VYK_GEOMETRY_DECLARE
#include "VYKPlane.def"
#undef VYK_GEOMETRY_OPERATION
};
VYKDeclareHandler(VYKPlane);
