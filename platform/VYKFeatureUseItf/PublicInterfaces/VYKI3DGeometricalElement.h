#pragma once
// A feature that is a 3D geometrical element of the feature modeler.
#include "VYKFillDictionary.h"
#include "VYKMathPoint.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKI3DGeometricalElement;

class VYKExport VYKI3DGeometricalElement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKI3DGeometricalElement);

 public:
  // The three points that characterise the element's geometry.
  virtual void GetCharacteristicPoints(VYKMathPoint& first, VYKMathPoint& second, VYKMathPoint& third) = 0;
};
VYKDeclareHandler(VYKI3DGeometricalElement);

// The generated tie: the operation forwarded to the class's member of the same name.
template <class T>
class VYKTieVYKI3DGeometricalElement : public VYKTie<VYKI3DGeometricalElement, T> {
 public:
  using VYKTie<VYKI3DGeometricalElement, T>::VYKTie;
  void GetCharacteristicPoints(VYKMathPoint& first, VYKMathPoint& second, VYKMathPoint& third) override {
    this->_impl->GetCharacteristicPoints(first, second, third);
  }
};
