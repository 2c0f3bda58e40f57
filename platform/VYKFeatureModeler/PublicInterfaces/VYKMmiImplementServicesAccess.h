#pragma once
// The feature modeler's access to its service objects.
#include "VYKIMmiSetServices.h"

class VYKExport VYKMmiImplementServicesAccess {
 public:
  // A new set-services object in `out`, which the caller releases; on a failure `out` is null
  // and the status says why.
  static HRESULT CreateMmiSetServices(VYKIMmiSetServices** out);
};
