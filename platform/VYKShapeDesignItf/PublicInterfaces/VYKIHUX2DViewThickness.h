#pragma once
// The thicknesses of a 2D view ("HUX2DViewThickness"): its elements, each with its thickness
// parameter, a common parameter and an optional one.
//
// Stand-in: the readers read the feature's "ThicknessElements" and "Thicknesses" (item i of each
// is thickness i), "CommonThickness" and "OptionalThickness".
#include "VYKINukParm.h"
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUX2DViewThickness;

class VYKExport VYKIHUX2DViewThickness : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX2DViewThickness);

 public:
  // Journaled.
  virtual HRESULT RefreshThicknesses() = 0;
  HRESULT GetThicknessCount(int& count);
  HRESULT GetCommonParameter(VYKINukParm_var& parameter);
  HRESULT GetOptionalParameter(VYKINukParm_var& parameter);
  // Thickness `index` (1 to the count): its element and its parameter, empty where unset;
  // E_FAIL for another index.
  HRESULT GetThickness(int index, VYKISpecObject_var& element, VYKINukParm_var& parameter);
};
VYKDeclareHandler(VYKIHUX2DViewThickness);
