#pragma once
// The geometry factory of a part: makes and owns its geometric objects.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKGeoFactory;

class VYKExport VYKGeoFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKGeoFactory);

 public:
  // The model's resolution: lengths below it are treated as zero.
  virtual double GetResolution() = 0;
};
VYKDeclareHandler(VYKGeoFactory);

// A new geometry factory with that resolution (a new reference).
VYKExport VYKGeoFactory* VYKNewGeoFactory(double resolution);
