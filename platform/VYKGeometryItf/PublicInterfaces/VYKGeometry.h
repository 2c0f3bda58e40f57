#pragma once
// The base of every object of the geometry modeler: points, curves and surfaces.
#include "VYKCrvLimits.h"
#include "VYKGeoTypes.h"
#include "VYKListVal.h"
#include "VYKMathBox.h"
#include "VYKMathTransformation.h"
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"
#include "VYKSurLimits.h"
#include "VYKTolerance.h"

extern VYKExport const IID IID_VYKGeometry;

class VYKExport VYKGeometry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKGeometry);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKGeometry.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKGeometry);
