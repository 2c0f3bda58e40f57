#pragma once
// The thicknesses of a 2D view ("HUX2DViewThickness"): its elements, each with its thickness
// parameter, a common parameter and an optional one.
//
// Stand-in: read from the feature's "ThicknessElements" and "Thicknesses" (item i of each is
// thickness i), "CommonThickness" and "OptionalThickness".
#include "VYKINukParm.h"
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUX2DViewThickness;

class VYKExport VYKIHUX2DViewThickness : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX2DViewThickness);

 public:
  virtual HRESULT GetThicknessCount(int& count) = 0;
  virtual HRESULT GetCommonParameter(VYKINukParm_var& parameter) = 0;
  virtual HRESULT GetOptionalParameter(VYKINukParm_var& parameter) = 0;
  // Thickness `index` (1 to the count): its element and its parameter, empty where unset;
  // E_FAIL for another index.
  virtual HRESULT GetThickness(int index, VYKISpecObject_var& element, VYKINukParm_var& parameter) = 0;
};
VYKDeclareHandler(VYKIHUX2DViewThickness);
