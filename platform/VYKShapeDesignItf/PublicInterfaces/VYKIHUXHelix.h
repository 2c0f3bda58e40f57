/*
 * Table-driven interface; a setter row may take at most eight parameters.
 */
#pragma once
// A helix.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXHelix : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXHelix);

 public:
  VYK_HUX_SETTERS_VYKIHUXHelix(VYK_HUX_PURE_SETTER)
};
