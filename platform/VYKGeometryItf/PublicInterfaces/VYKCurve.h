#pragma once
// A curve of the geometry modeler: a point for each parameter, and the limits it was made with.
#include "VYKCrvLimits.h"
#include "VYKCrvParam.h"
#include "VYKMathTransformation1D.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKGeometry.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

class VYKPlane;

extern VYKExport const IID IID_VYKCurve;

class VYKExport VYKCurve : public virtual VYKGeometry {
  VYKDeclareInterface(VYKCurve);

 public:
#define VYK_GEOMETRY_OPERATION VYK_GEOMETRY_DECLARE
#include "VYKCurve.def"
#undef VYK_GEOMETRY_OPERATION
};
VYKDeclareHandler(VYKCurve);
