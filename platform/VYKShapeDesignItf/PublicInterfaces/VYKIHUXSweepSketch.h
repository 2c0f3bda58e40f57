#pragma once
// A sweep of a sketch ("HUXSweepSketch").
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXSweepSketch;

class VYKExport VYKIHUXSweepSketch : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepSketch);

 public:
  // Its profile sketch ("Sketch") and its positioning sketch ("NearSketch"), empty where unset.
  virtual HRESULT GetSketches(VYKISpecObject_var& first, VYKISpecObject_var& second) = 0;
};
VYKDeclareHandler(VYKIHUXSweepSketch);
