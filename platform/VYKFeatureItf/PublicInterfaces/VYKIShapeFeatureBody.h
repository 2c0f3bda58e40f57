#pragma once
// A shape feature of a body: a feature that shapes the solid of the body it belongs to.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIShapeFeatureBody;

class VYKExport VYKIShapeFeatureBody : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIShapeFeatureBody);
};
VYKDeclareHandler(VYKIShapeFeatureBody);
