#pragma once
// A 2D output element of a sketch.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKI2DOutput;

class VYKExport VYKI2DOutput : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKI2DOutput);
};
VYKDeclareHandler(VYKI2DOutput);
