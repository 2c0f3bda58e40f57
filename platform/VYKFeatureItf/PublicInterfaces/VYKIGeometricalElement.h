#pragma once
// A feature that holds a geometric result (its scope and bodies).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIGeometricalElement;

class VYKExport VYKIGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIGeometricalElement);
};
VYKDeclareHandler(VYKIGeometricalElement);
