#pragma once
// The disconnection of a surface along a wire.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXDisconnect : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDisconnect);

 public:
  VYK_HUX_SETTERS_VYKIHUXDisconnect(VYK_HUX_PURE_SETTER)
};
