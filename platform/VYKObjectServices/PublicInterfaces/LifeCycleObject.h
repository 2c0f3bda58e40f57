#pragma once
// The life cycle of an object: its removal.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_LifeCycleObject;

class VYKExport LifeCycleObject : public virtual VYKBaseUnknown {
  VYKDeclareInterface(LifeCycleObject);

 public:
  // Removes the object; `mode` is the caller's removal mode, 0 for a plain removal.
  virtual void remove(int mode) = 0;
};
VYKDeclareHandler(LifeCycleObject);
