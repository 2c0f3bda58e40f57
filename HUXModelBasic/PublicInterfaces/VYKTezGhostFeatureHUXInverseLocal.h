#pragma once
// The ghost-feature behaviour of the local inverse: it stands for its inverse element.
#include "VYKEMmrGhostFeatureAdapter.h"

class VYKExport VYKTezGhostFeatureHUXInverseLocal : public VYKEMmrGhostFeatureAdapter {
  VYKDeclareClass;

 public:
  VYKTezGhostFeatureHUXInverseLocal();
  static VYKBaseUnknown* CreateItself();
  // The inverse element as a mechanical feature, S_OK; E_FAIL when there is none or it is no
  // mechanical feature (the output emptied), and when the feature is no local inverse (the
  // output left as it was).
  HRESULT GetReferencedFeature(VYKIMmiMechanicalFeature_var& feature) override;

 protected:
  ~VYKTezGhostFeatureHUXInverseLocal() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiGhostFeatureVYKTezGhostFeatureHUXInverseLocal(VYKBaseUnknown* extended,
                                                                                        const IID& iid);
