#pragma once
// The part's feature container as the feature modeler sees it.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtContainer;

class VYKExport VYKIPrtContainer : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtContainer);

 public:
  // The part's geometry factory (one per container), a new reference; null once the
  // container's document is closed.
  virtual VYKBaseUnknown* GetGeometryFactory() = 0;
  // The part feature (a "MechanicalPart" of the feature modeler's catalog), made on the first
  // request and held by the container like its other features; a new reference. Null once the
  // container's document is closed.
  virtual VYKISpecObject* GetPart() = 0;
};
VYKDeclareHandler(VYKIPrtContainer);
