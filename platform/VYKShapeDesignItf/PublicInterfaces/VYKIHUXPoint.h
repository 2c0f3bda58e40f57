#pragma once
// The explicit point: a point made without inputs, a datum.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXPoint : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXPoint);

 public:
  VYK_HUX_SETTERS_VYKIHUXPoint(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXPoint(VYK_HUX_READER_DECL)
};
