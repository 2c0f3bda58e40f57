#pragma once
// The graphic properties of a feature: its display mode, 1 shown (a new feature's), 0 hidden.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIGraphicProperties;

class VYKExport VYKIGraphicProperties : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIGraphicProperties);

 public:
  virtual int GetDisplayMode() = 0;
  // Journaled.
  virtual HRESULT SetDisplayMode(int mode) = 0;
};
VYKDeclareHandler(VYKIGraphicProperties);
