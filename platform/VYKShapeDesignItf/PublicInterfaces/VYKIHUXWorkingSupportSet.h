#pragma once
// The set of a part's working supports ("HUXWSupportSet"), a direct child of the part.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXWorkingSupportSet;

class VYKExport VYKIHUXWorkingSupportSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXWorkingSupportSet);
};
VYKDeclareHandler(VYKIHUXWorkingSupportSet);
