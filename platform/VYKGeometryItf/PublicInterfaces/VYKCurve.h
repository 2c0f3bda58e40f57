#pragma once
// A curve of the geometry modeler: a point for each parameter, and the limits it was made with.
#include "VYKCrvLimits.h"
#include "VYKCrvParam.h"
#include "VYKGeometry.h"
#include "VYKMathPoint.h"
#include "VYKMathTransformation1D.h"
#include "VYKSmartPtr.h"
#include "VYKSoftwareConfiguration.h"

class VYKPlane;

extern VYKExport const IID IID_VYKCurve;

class VYKExport VYKCurve : public virtual VYKGeometry {
  VYKDeclareInterface(VYKCurve);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKCurve.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKCurve);
