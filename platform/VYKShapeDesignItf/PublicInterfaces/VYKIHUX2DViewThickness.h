#pragma once
// The thickness of a 2D view ("HUX2DViewThickness").
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUX2DViewThickness;

class VYKExport VYKIHUX2DViewThickness : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX2DViewThickness);

 public:
  // Journaled.
  virtual HRESULT RefreshThicknesses() = 0;
};
VYKDeclareHandler(VYKIHUX2DViewThickness);
