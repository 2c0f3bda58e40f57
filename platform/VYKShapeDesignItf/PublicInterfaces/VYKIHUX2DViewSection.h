#pragma once
// The 2D view section feature.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUX2DViewSection;

class VYKExport VYKIHUX2DViewSection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUX2DViewSection);
};
VYKDeclareHandler(VYKIHUX2DViewSection);
