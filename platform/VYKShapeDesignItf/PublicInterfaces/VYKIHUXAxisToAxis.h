/*
 * Abstract interface whose pure virtual setters expand from its rows in VYKHUXKinds.def.
 */
#pragma once
// The axis-to-axis transformation.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXAxisToAxis : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXAxisToAxis);

 public:
  VYK_HUX_SETTERS_VYKIHUXAxisToAxis(VYK_HUX_PURE_SETTER)
};
