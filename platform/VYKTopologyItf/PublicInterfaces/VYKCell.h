#pragma once
// A cell of a body: a vertex (dimension 0), an edge (1) or a face (2), with its geometry.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKCell;

class VYKExport VYKCell : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKCell);

 public:
  virtual int GetDimension() = 0;
  // A VYKPoint for a vertex, a VYKCurve for an edge, a VYKSurface for a face. The geometry
  // belongs to the body: it is not an object of the geometry factory.
  virtual VYKBaseUnknown_var GetGeometry() = 0;
};
VYKDeclareHandler(VYKCell);
