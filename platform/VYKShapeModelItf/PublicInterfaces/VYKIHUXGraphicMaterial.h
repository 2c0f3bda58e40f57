#pragma once
// The graphic material that an unfold feature ("HUXUnfold") applies.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXGraphicMaterial;

class VYKExport VYKIHUXGraphicMaterial : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGraphicMaterial);

 public:
  // Journaled.
  virtual HRESULT RemoveGraphicMaterial() = 0;
};
VYKDeclareHandler(VYKIHUXGraphicMaterial);
