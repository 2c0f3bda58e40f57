#pragma once
// A coordinate system as a topological result. The object that VYKCreateCoordinateSystem makes
// answers VYKBody too, so that it can stand as the body of a feature's scope.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKCoordinateSystem;

class VYKExport VYKCoordinateSystem : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKCoordinateSystem);
};
VYKDeclareHandler(VYKCoordinateSystem);

// A new coordinate-system body (a new reference). Its frame is not modelled: what callers ask
// of such a result is only whether it is a coordinate system.
VYKExport VYKCoordinateSystem* VYKCreateCoordinateSystem();
