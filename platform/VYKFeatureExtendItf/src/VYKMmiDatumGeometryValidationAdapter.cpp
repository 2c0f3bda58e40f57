/*
 * Supplies default verdicts on datum geometry and a helper with which derived validations can
 * classify a feature by its result. The verdict methods ignore the configuration and return S_OK
 * even when they refuse, so callers must read accepted, not the return code. The helper goes from
 * feature to geometric element, result body and domains, and stops with E_FAIL at the first of
 * these it can't get.
 */
#include "VYKMmiDatumGeometryValidationAdapter.h"

#include "VYKBody.h"
#include "VYKIGeometricalElement.h"

VYKImplementClass(VYKMmiDatumGeometryValidationAdapter, 4, VYKIMmiDatumGeometryValidation, "VYKNull",
                  "VYKFeatureExtendItf")

VYKMmiDatumGeometryValidationAdapter::VYKMmiDatumGeometryValidationAdapter() = default;
VYKMmiDatumGeometryValidationAdapter::~VYKMmiDatumGeometryValidationAdapter() = default;

HRESULT VYKMmiDatumGeometryValidationAdapter::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIMmiDatumGeometryValidation>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

HRESULT VYKMmiDatumGeometryValidationAdapter::IsGeometryAccepted(const VYKIBRepAccess_var& geometry,
                                                                 VYKSoftwareConfiguration*, unsigned char& accepted) {
  accepted = geometry ? 1 : 0;
  return S_OK;
}

HRESULT VYKMmiDatumGeometryValidationAdapter::IsFeatureAccepted(const VYKBaseUnknown_var&, VYKSoftwareConfiguration*,
                                                                unsigned char& accepted) {
  accepted = 0;
  return S_OK;
}

HRESULT VYKMmiDatumGeometryValidationAdapter::GetLowDimensionFromFeature(const VYKISpecObject_var& feature,
                                                                         short& dimension) {
  VYKIGeometricalElement_var element(feature);
  if (!element) return E_FAIL;
  // GetBodyResult gives a new reference; Adopt takes it over without adding another, so the body
  // is released on every return path.
  VYKBody_var body = VYKBody_var::Adopt(element->GetBodyResult());
  if (!body) return E_FAIL;
  const int domains = body->GetNbDomains();
  if (domains < 1) return E_FAIL;
  // Starts at the highest dimension, so any lower domain replaces it: a volume and a wire give 3,
  // then 1.
  int lowest = 3;
  // Domains are numbered from 1, so the count itself is a valid index.
  for (int i = 1; i <= domains; ++i) {
    VYKDomain_var domain = body->GetDomain(i);
    if (domain && domain->GetLowDimension() < lowest) lowest = domain->GetLowDimension();
  }
  dimension = static_cast<short>(lowest);
  return S_OK;
}
