#pragma once
// The 2D view section feature.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUX2DViewSection;

class VYKExport VYKIHUX2DViewSection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX2DViewSection);

 public:
  // Its cutting plane ("CuttingPlane") and its three internal features ("AxisToAxis",
  // "Intersect", "Assemble"); empty when not set.
  virtual VYKISpecObject_var GetCuttingPlane() = 0;
  virtual VYKISpecObject_var GetAxisToAxis2DViewSection() = 0;
  virtual VYKISpecObject_var GetIntersect2DViewSection() = 0;
  virtual VYKISpecObject_var GetAssemble2DViewSection() = 0;
};
VYKDeclareHandler(VYKIHUX2DViewSection);
