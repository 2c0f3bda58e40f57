#pragma once
// Answered by a relation that only names another object: the parameter it drives stands for
// that object instead of holding a value of its own.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukNaming;

class VYKExport VYKINukNaming : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukNaming);
};
VYKDeclareHandler(VYKINukNaming);
