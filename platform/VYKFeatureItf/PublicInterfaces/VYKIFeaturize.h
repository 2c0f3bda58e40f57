#pragma once
// A selected sub-element that can be turned into a feature of its own.
#include "VYKIContainer.h"
#include "VYKIGeometricalElement.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIFeaturize;

class VYKExport VYKIFeaturize : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIFeaturize);

 public:
#define VYK_FEATURIZE_OPERATION(Name, Parameters, Arguments) virtual VYKISpecObject_var Name Parameters = 0;
#include "VYKIFeaturize.def"
#undef VYK_FEATURIZE_OPERATION
};
VYKDeclareHandler(VYKIFeaturize);
