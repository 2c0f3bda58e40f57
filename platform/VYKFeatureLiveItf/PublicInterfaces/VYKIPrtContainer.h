#pragma once
// The part's feature container as the feature modeler sees it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtContainer;

class VYKExport VYKIPrtContainer : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtContainer);

 public:
  // The part's geometry factory (one per container), a new reference; null once the
  // container's document is closed.
  virtual VYKBaseUnknown* GetGeometryFactory() = 0;
};
VYKDeclareHandler(VYKIPrtContainer);
