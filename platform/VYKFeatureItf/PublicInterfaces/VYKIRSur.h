#pragma once
// A face selected on a feature's result.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRSur;

class VYKExport VYKIRSur : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIRSur);
};
VYKDeclareHandler(VYKIRSur);
