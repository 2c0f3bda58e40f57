#pragma once
// A multi-selection: lists of selected features ("MSList1", "MSList2") and an option.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXMultiSel : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMultiSel);

 public:
  VYK_HUX_SETTERS_VYKIHUXMultiSel(VYK_HUX_PURE_SETTER)
};
