#pragma once
// The set of a part's masks ("HUXMaskSet"), a direct child of the part.
#include "VYKIHUXMask.h"

extern VYKExport const IID IID_VYKIHUXMaskSet;

class VYKExport VYKIHUXMaskSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXMaskSet);

 public:
  // Puts the mask into the set (its "Masks"; the set becomes its father). `mode` is the
  // set's own business and only journaled. E_INVALIDARG for an empty mask or one that has
  // a father already. Journaled.
  virtual HRESULT AddMask(const VYKIHUXMask_var& mask, int mode) = 0;
};
VYKDeclareHandler(VYKIHUXMaskSet);
