#pragma once
// A grid set of a working support.
#include "VYKIHUXDirection.h"
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXGridSet;

class VYKExport VYKIHUXGridSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridSet);

 public:
  // Its "Origin" and its "Direction"; empty when not set.
  virtual VYKISpecObject_var GetOrigin() = 0;
  virtual VYKIHUXDirection_var GetDirection() = 0;
};
VYKDeclareHandler(VYKIHUXGridSet);
