/*
 * Builds its pure virtual setters from the kind table's entry for this interface.
 */
#pragma once
// The explicit sweep.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSweepUnspec : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSweepUnspec);

 public:
  VYK_HUX_SETTERS_VYKIHUXSweepUnspec(VYK_HUX_PURE_SETTER)
};
