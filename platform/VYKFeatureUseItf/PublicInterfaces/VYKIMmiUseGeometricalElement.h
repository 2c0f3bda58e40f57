#pragma once
// A feature whose geometry the feature modeler uses as a geometrical element.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiUseGeometricalElement;

class VYKExport VYKIMmiUseGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiUseGeometricalElement);
};
VYKDeclareHandler(VYKIMmiUseGeometricalElement);
