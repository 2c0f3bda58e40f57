#pragma once
// The internal factory of a part's feature container: features that only other libraries of
// the host make.
#include "VYKIHUXIntegratedLaw.h"

extern VYKExport const IID IID_VYKIHUXFactoryInternal;

class VYKExport VYKIHUXFactoryInternal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFactoryInternal);

 public:
  // A new integrated law with the pitch-law type given; empty when none was made.
  virtual VYKIHUXIntegratedLaw_var CreateIntegratedLaw(int pitchLawType) = 0;
};
VYKDeclareHandler(VYKIHUXFactoryInternal);
