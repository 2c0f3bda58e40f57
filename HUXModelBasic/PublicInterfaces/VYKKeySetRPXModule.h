#pragma once
// Key set of the module catalog. This library holds no key of it; it only exports the class's
// assignment.
#include "VYKTypes.h"

class VYKExport VYKKeySetRPXModule {
 public:
  VYKKeySetRPXModule& operator=(const VYKKeySetRPXModule&);
};
