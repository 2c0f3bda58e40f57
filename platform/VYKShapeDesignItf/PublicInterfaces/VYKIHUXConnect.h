#pragma once
// A curve connecting two curves.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXConnect : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXConnect);

 public:
  VYK_HUX_SETTERS_VYKIHUXConnect(VYK_HUX_PURE_SETTER)
};
