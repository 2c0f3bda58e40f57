#pragma once
// The multi-selection factory of a part's feature container.
#include "VYKIHUXMultiSel.h"

extern VYKExport const IID IID_VYKIHUXMultiSelFactory;

class VYKExport VYKIHUXMultiSelFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMultiSelFactory);

 public:
  // A new multi-selection of the container, its lists empty; empty when none was made.
  virtual VYKIHUXMultiSel_var CreateMultiSel() = 0;
};
VYKDeclareHandler(VYKIHUXMultiSelFactory);
