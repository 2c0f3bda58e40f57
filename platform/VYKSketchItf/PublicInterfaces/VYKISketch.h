/*
 * Declares a sketch interface that adds no operations of its own.
 */
#pragma once
// A sketch.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKISketch;

class VYKExport VYKISketch : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISketch);
};
VYKDeclareHandler(VYKISketch);
