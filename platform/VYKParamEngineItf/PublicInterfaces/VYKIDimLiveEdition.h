#pragma once
// A dimension that can be edited live in the viewer. Callers find it by name.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIDimLiveEdition;

class VYKExport VYKIDimLiveEdition : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDimLiveEdition);
};
VYKDeclareHandler(VYKIDimLiveEdition);
