#pragma once
// A sweep of sketches.
#include "VYKHUXKindTable.h"
#include "VYKISpecObject.h"

class VYKExport VYKIHUXSweepSketch : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepSketch);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepSketch(VYK_HUX_PURE_SETTER)
      // Its profile sketch ("Sketch") and its positioning sketch ("NearSketch"), empty where unset.
      HRESULT GetSketches(VYKISpecObject_var& first, VYKISpecObject_var& second);
};
