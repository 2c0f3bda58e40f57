#pragma once
// Services of the spec store on features.
#include "VYKBaseUnknown.h"

class VYKExport VYKSpecObjServices {
 public:
  VYKSpecObjServices() = delete;
  // 1 when the object is removed in the removal under way (the host's state), else 0.
  static int WillBeRemoved(VYKBaseUnknown* object);
};
