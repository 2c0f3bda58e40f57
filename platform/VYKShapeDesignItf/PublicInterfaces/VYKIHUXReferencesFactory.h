#pragma once
// The references factory of a part's feature container: the part's default 3D working support.
#include "VYKIHUX3DFurtiveGrid.h"

extern VYKExport const IID IID_VYKIHUXReferencesFactory;

class VYKExport VYKIHUXReferencesFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXReferencesFactory);

 public:
  virtual VYKIHUX3DFurtiveGrid_var CreateReferences() = 0;
};
VYKDeclareHandler(VYKIHUXReferencesFactory);
