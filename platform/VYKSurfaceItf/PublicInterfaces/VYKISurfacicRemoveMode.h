#pragma once
// What a working support ("HUXWSupport") does to the features on it when it is removed.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISurfacicRemoveMode;

class VYKExport VYKISurfacicRemoveMode : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISurfacicRemoveMode);

 public:
  // Journaled.
  virtual HRESULT ApplyRemoveMode() = 0;
};
VYKDeclareHandler(VYKISurfacicRemoveMode);
