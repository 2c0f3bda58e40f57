/*
 * Gives deriving classes a ghost feature that refers to nothing, so one that stands for a feature
 * overrides only the lookup.
 */
#include "VYKEMmrGhostFeatureAdapter.h"

VYKImplementInterface(VYKIMmiGhostFeature, VYKBaseUnknown)
VYKImplementClass(VYKEMmrGhostFeatureAdapter, 1, VYKIMmiGhostFeature, "VYKNull", "VYKFeatureModeler")

HRESULT VYKEMmrGhostFeatureAdapter::QueryOwnInterface(const IID& iid, void** out) {
  // An IID not matched here goes on to the base class.
  if (SUCCEEDED(VYKAnswer<VYKIMmiGhostFeature>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKEMmrGhostFeatureAdapter::GetReferencedFeature(VYKIMmiMechanicalFeature_var&) { return E_FAIL; }
