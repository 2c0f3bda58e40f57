#pragma once
// The line family: what every line answers (its orientation).
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXLine : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXLine);

 public:
  VYK_HUX_SETTERS_VYKIHUXLine(VYK_HUX_PURE_SETTER) VYK_HUX_READERS_VYKIHUXLine(VYK_HUX_READER_DECL)
};
