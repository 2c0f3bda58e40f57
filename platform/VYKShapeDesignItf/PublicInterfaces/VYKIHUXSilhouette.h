#pragma once
// The silhouette of a support seen along a direction.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSilhouette : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSilhouette);

 public:
  VYK_HUX_SETTERS_VYKIHUXSilhouette(VYK_HUX_PURE_SETTER)
};
