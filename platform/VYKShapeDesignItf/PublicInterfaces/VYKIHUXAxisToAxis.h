#pragma once
// The axis-to-axis transformation.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXAxisToAxis;

class VYKExport VYKIHUXAxisToAxis : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAxisToAxis);
};
VYKDeclareHandler(VYKIHUXAxisToAxis);
