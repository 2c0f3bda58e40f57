#pragma once
// The affinity of an element in an axis system.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXAffinity : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAffinity);

 public:
  VYK_HUX_SETTERS_VYKIHUXAffinity(VYK_HUX_PURE_SETTER)
};
