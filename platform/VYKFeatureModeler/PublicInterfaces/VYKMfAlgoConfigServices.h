#pragma once
// The software configuration that a geometric feature ("HUXGeom") or an inner feature
// ("HUXInternal") holds: the algorithm levels it was built with.
#include "VYKBaseUnknown.h"
#include "VYKSoftwareConfiguration.h"

class VYKExport VYKMfAlgoConfigServices {
 public:
  VYKMfAlgoConfigServices() = delete;

  // The feature's configuration in `configuration` (a new reference) and S_OK; null and
  // E_FAIL when the feature holds none. `mode` is the caller's reading mode; only 0 (the
  // configuration as stored) is known, any other value is read the same way.
  static HRESULT GetConfiguration(VYKBaseUnknown* feature, VYKSoftwareConfiguration*& configuration, int mode = 0);
  // Gives the feature `configuration` (null takes it away); E_FAIL for an object that cannot
  // hold one.
  static HRESULT SetConfiguration(VYKBaseUnknown* feature, VYKSoftwareConfiguration* configuration);
};
