#pragma once
// A plane of the geometry modeler: origin + u first + v second, on an orthonormal frame.
#include "VYKMathPlane.h"
#include "VYKSurface.h"

extern VYKExport const IID IID_VYKPlane;

class VYKExport VYKPlane : public VYKSurface {
  VYKDeclareInterface(VYKPlane);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKPlane.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKPlane);
