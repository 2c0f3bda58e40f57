#pragma once
// Base of ghost-feature behaviours: it stands for no feature (E_FAIL, the output untouched).
#include "VYKIMmiGhostFeature.h"
#include "VYKMetaClass.h"

class VYKExport VYKEMmrGhostFeatureAdapter : public VYKIMmiGhostFeature {
  VYKDeclareClass;

 public:
  HRESULT GetReferencedFeature(VYKIMmiMechanicalFeature_var& feature) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
