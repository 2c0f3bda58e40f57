#pragma once
// A grid face of a working support.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXGridFace;

class VYKExport VYKIHUXGridFace : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXGridFace);
};
VYKDeclareHandler(VYKIHUXGridFace);
