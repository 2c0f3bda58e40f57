#pragma once
// The axis line of an element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXAxisLine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAxisLine);

 public:
  VYK_HUX_SETTERS_VYKIHUXAxisLine(VYK_HUX_PURE_SETTER)
};
