#pragma once
// A surface of the geometry modeler: a point for each pair of parameters, and the limits it was
// made with.
#include <vector>

#include "VYKCurve.h"
#include "VYKGeometry.h"
#include "VYKMathDirection.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"
#include "VYKSurLimits.h"
#include "VYKSurParam.h"

extern VYKExport const IID IID_VYKSurface;

class VYKExport VYKSurface : public virtual VYKGeometry {
  VYKDeclareInterface(VYKSurface);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKSurface.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKSurface);
