#pragma once
// A spine of sections or guides.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSpine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSpine);

 public:
  VYK_HUX_SETTERS_VYKIHUXSpine(VYK_HUX_PURE_SETTER)
};
