#pragma once
// The datum-temporary mode of a geometric feature ("HUXGeom" and its sub-types): nonzero while
// the feature is a temporary datum that its maker hands on, rather than a datum of its own.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXDatumTempo;

class VYKExport VYKIHUXDatumTempo : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDatumTempo);

 public:
  // Writes the mode last set (0 when never set).
  virtual HRESULT GetTempoMode(int& mode) = 0;
  virtual HRESULT SetTempoMode(int mode) = 0;
};
VYKDeclareHandler(VYKIHUXDatumTempo);
