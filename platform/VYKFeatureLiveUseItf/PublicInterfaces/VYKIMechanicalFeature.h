#pragma once
// A mechanical feature of the feature modeler: a feature of its tree. Geometric features
// ("HUXGeom") and the modeler's own ("MechanicalFeature") answer it.
#include "VYKFillDictionary.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalFeature;

class VYKExport VYKIMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalFeature);
};
VYKDeclareHandler(VYKIMechanicalFeature);
// The generated tie: the interface has no operation to forward.
template <class T>
using VYKTieVYKIMechanicalFeature = VYKTie<VYKIMechanicalFeature, T>;
