#pragma once
// The base of every object of the geometry modeler: points, curves and surfaces.
#include "VYKOperationTables.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKGeometry;

class VYKExport VYKGeometry : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKGeometry);

 public:
#define VYK_OPERATION VYK_DECLARE_OPERATION
#include "VYKGeometry.def"
#undef VYK_OPERATION
};
VYKDeclareHandler(VYKGeometry);
