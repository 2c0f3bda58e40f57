#pragma once
// An axis system feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMf3DAxisSystem;

class VYKExport VYKIMf3DAxisSystem : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMf3DAxisSystem);
};
VYKDeclareHandler(VYKIMf3DAxisSystem);
