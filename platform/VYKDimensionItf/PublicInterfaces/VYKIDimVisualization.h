#pragma once
// The dimension display of a geometric feature ("HUXGeom").
#include "VYKIDimProvider.h"

extern VYKExport const IID IID_VYKIDimVisualization;

class VYKExport VYKIDimVisualization : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDimVisualization);

 public:
  // Journaled; S_OK.
  virtual HRESULT SetDimProvider(const VYKIDimProvider_var& provider) = 0;
};
VYKDeclareHandler(VYKIDimVisualization);
