#pragma once
// The two parameters of a polar extremum ("HUXExtremumPolar"), its radius and its angle, stored
// as references in its attributes "Radius" and "Angle". No instances: the class only groups the
// two statics.
//
// Each returns E_FAIL, having written nothing, when the extremum is empty or has no attribute
// access or no attribute set; otherwise the status of the write. The parameter is written also
// when it is empty. Errors of the key lookup and of the write reach the caller.
#include "VYKIHUXExtremumPolar.h"
#include "VYKINukParm.h"
#include "VYKTypes.h"

class VYKExport VYKTezPrivateExtremumPolar {
 public:
  VYKTezPrivateExtremumPolar() = delete;

  static HRESULT SetRadius(VYKIHUXExtremumPolar_var extremum, VYKINukParm_var parameter);
  static HRESULT SetAngle(VYKIHUXExtremumPolar_var extremum, VYKINukParm_var parameter);
};
