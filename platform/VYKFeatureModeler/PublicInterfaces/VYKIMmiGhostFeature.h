#pragma once
// A ghost feature: a feature that stands for another one in the tree and in its uses.
#include "VYKIMmiMechanicalFeature.h"

extern VYKExport const IID IID_VYKIMmiGhostFeature;

class VYKExport VYKIMmiGhostFeature : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiGhostFeature);

 public:
  // The feature it stands for; E_FAIL when there is none.
  virtual HRESULT GetReferencedFeature(VYKIMmiMechanicalFeature_var& feature) = 0;
};
VYKDeclareHandler(VYKIMmiGhostFeature);
