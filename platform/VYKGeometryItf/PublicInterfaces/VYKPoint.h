#pragma once
// A point of the geometry modeler.
#include "VYKGeometry.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKPoint;

class VYKExport VYKPoint : public virtual VYKGeometry {
  VYKDeclareInterface(VYKPoint);

 public:
#define VYK_GEOMETRY_OPERATION VYK_GEOMETRY_DECLARE
#include "VYKPoint.def"
#undef VYK_GEOMETRY_OPERATION
};
VYKDeclareHandler(VYKPoint);
