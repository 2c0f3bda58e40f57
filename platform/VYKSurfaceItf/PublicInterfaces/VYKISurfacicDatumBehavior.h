#pragma once
// The datum behaviour of surfacic features: marks a feature as a datum or not. The mark is
// kept in the top field (bits 28 to 31) of the feature's "VisuGraph": 2 after SetDatum, 1 after
// UnsetDatum (0 means never marked); the other bits are kept.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISurfacicDatumBehavior;

class VYKExport VYKISurfacicDatumBehavior : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISurfacicDatumBehavior);

 public:
  virtual HRESULT SetDatum() = 0;
  virtual HRESULT UnsetDatum() = 0;
  // SetDatum for a mode other than 0, UnsetDatum for 0.
  virtual HRESULT SetDatumMode(unsigned char mode) = 0;
};
VYKDeclareHandler(VYKISurfacicDatumBehavior);
