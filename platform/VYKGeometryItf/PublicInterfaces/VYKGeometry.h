#pragma once
// The base of every object of the geometry modeler: points, curves and surfaces.
#include "VYKCrvLimits.h"
#include "VYKGeoTypes.h"
#include "VYKListVal.h"
#include "VYKMathBox.h"
#include "VYKMathTransformation.h"
#include "VYKSmartPtr.h"
#include "VYKSurLimits.h"
#include "VYKTolerance.h"

extern VYKExport const IID IID_VYKGeometry;

// Declares the operations of one table as pure virtual.
#define VYK_GEOMETRY_DECLARE(Result, Name, Parameters, Arguments, Qualifier) \
  virtual Result Name Parameters Qualifier = 0;

class VYKExport VYKGeometry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKGeometry);

 public:
#define VYK_GEOMETRY_OPERATION VYK_GEOMETRY_DECLARE
#include "VYKGeometry.def"
#undef VYK_GEOMETRY_OPERATION
};
VYKDeclareHandler(VYKGeometry);
