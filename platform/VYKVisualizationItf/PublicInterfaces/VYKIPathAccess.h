#pragma once
// What gives the path of an object in the viewer: in the stand-in every geometric feature
// ("HUXGeom") and every feature container.
#include "VYKPathElement.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPathAccess;

class VYKExport VYKIPathAccess : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPathAccess);

 public:
  // Journaled: a new path (the caller releases it) from the outermost father down to the
  // object itself; for a container, the container alone.
  virtual VYKPathElement* GetPathElement() = 0;
};
VYKDeclareHandler(VYKIPathAccess);
