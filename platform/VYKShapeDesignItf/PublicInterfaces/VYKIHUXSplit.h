#pragma once
// The split of an element by a cutting element.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSplit : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSplit);

 public:
  VYK_HUX_SETTERS_VYKIHUXSplit(VYK_HUX_PURE_SETTER)
};
