#pragma once
// A feature whose geometry the feature modeler uses as a geometrical element.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiUseGeometricalElement;

class VYKExport VYKIMmiUseGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiUseGeometricalElement);
};
VYKDeclareHandler(VYKIMmiUseGeometricalElement);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMmiUseGeometricalElement = VYKTie<VYKIMmiUseGeometricalElement, T>;
