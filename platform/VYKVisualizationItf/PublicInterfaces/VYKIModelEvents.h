#pragma once
// The model events of a feature: notifications sent to its viewers.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIModelEvents;

class VYKExport VYKIModelEvents : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIModelEvents);

 public:
  // Journaled with the notification's class name.
  virtual HRESULT Dispatch(VYKBaseUnknown* notification) = 0;
};
VYKDeclareHandler(VYKIModelEvents);
