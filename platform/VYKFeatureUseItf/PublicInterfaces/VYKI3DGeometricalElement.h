#pragma once
// A feature that is a 3D geometrical element of the feature modeler.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKI3DGeometricalElement;

class VYKExport VYKI3DGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKI3DGeometricalElement);
};
VYKDeclareHandler(VYKI3DGeometricalElement);
