#pragma once
// The path of a tool along its axis.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXToolPath : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXToolPath);

 public:
  VYK_HUX_SETTERS_VYKIHUXToolPath(VYK_HUX_PURE_SETTER)
};
