/*
 * Gives the datum creation interface a default implementation in which each creation method
 * refuses with E_NOTIMPL. A derived class overrides the creations it supports and inherits the
 * refusal for the rest. Interface queries try the factory interface first and then the base class.
 */
#include "VYKIMmiFactoryOfHUXFeaturesAdapter.h"

VYKImplementInterface(VYKIMmiFactoryOfHUXFeatures, VYKBaseUnknown)
VYKImplementClass(VYKIMmiFactoryOfHUXFeaturesAdapter, 1, VYKIMmiFactoryOfHUXFeatures, "VYKNull", "VYKFeatureModeler")

HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiFactoryOfHUXFeatures>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// The output feature stays as the caller passed it, so the status must be tested before the
// feature is used. This holds for the creations below too.
HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::CreateDatumPoint(const VYKMathPoint*, VYKIMmiMechanicalFeature_var&) {
  return E_NOTIMPL;
}
HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::CreateDatumLine(const VYKMathPoint*, const VYKMathPoint*,
                                                            VYKIMmiMechanicalFeature_var&) {
  return E_NOTIMPL;
}
HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::CreateDatumCircle(VYKIMmiMechanicalFeature_var&) { return E_NOTIMPL; }
HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::CreateDatumPlane(const VYKMathPlane*, VYKIMmiMechanicalFeature_var&) {
  return E_NOTIMPL;
}
HRESULT VYKIMmiFactoryOfHUXFeaturesAdapter::CreateDatumOfDimension(short, VYKIMmiMechanicalFeature_var&) {
  return E_NOTIMPL;
}
