#pragma once
// The model scales of the knowledge engine: which scale the models of the session work at.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukScalesServices;

class VYKExport VYKINukScalesServices : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukScalesServices);

 public:
  // The current scale: 1 (the normal scale) unless set otherwise. Journaled.
  virtual int GetScale() = 0;
  virtual void SetScale(int scale) = 0;
};
VYKDeclareHandler(VYKINukScalesServices);
