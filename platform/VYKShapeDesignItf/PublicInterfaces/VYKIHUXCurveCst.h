#pragma once
// A constraint of a conic curve at a point.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXCurveCst;

class VYKExport VYKIHUXCurveCst : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXCurveCst);
};
VYKDeclareHandler(VYKIHUXCurveCst);
