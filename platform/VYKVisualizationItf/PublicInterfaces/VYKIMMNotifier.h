#pragma once
// Tells the viewers that a feature changed.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMMNotifier;

class VYKExport VYKIMMNotifier : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMMNotifier);

 public:
  // Its display changed; `done` is set to 1. Journaled.
  virtual HRESULT NotifyModification(int& done) = 0;
  // Its activity changed (`inactivity` nonzero for a deactivated feature). Journaled.
  virtual HRESULT NotifyActivityChange(int inactivity) = 0;
};
VYKDeclareHandler(VYKIMMNotifier);
