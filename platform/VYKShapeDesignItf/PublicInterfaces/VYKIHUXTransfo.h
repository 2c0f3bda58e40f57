#pragma once
// Answered by every transformation feature ("HUXTransfo" and its sub-types).
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXTransfo;

class VYKExport VYKIHUXTransfo : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXTransfo);
};
VYKDeclareHandler(VYKIHUXTransfo);
