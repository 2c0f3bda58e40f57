#pragma once
// The activity management of a geometric feature ("HUXGeom"): what follows its activity.
#include "VYKAttrKind.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXActivityManagement;

class VYKExport VYKIHUXActivityManagement : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXActivityManagement);

 public:
  // The knowledge engine's boolean value: true for an active feature. Journaled.
  virtual HRESULT SetActivity(VYKBoolean active) = 0;
};
VYKDeclareHandler(VYKIHUXActivityManagement);
