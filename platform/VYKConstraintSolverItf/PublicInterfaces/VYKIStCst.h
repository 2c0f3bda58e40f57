#pragma once
// A constraint stored as a feature: its attributes point to the features it constrains.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIStCst;

class VYKExport VYKIStCst : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIStCst);
};
VYKDeclareHandler(VYKIStCst);
