#pragma once
// A selected sub-element that can be turned into a feature of its own.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIFeaturize;

class VYKExport VYKIFeaturize : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIFeaturize);
};
VYKDeclareHandler(VYKIFeaturize);
