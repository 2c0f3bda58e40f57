#pragma once
// A feature of the feature modeler's tree: geometric features ("HUXGeom") and the modeler's
// own ("MechanicalFeature") answer it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMechanicalFeature;

class VYKExport VYKIMechanicalFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMechanicalFeature);
};
VYKDeclareHandler(VYKIMechanicalFeature);
