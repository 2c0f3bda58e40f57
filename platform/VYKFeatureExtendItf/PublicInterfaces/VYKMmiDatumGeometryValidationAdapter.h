#pragma once
// The feature modeler's base of datum-geometry validations: it accepts any geometry that is
// given and no feature, and tells a feature's dimension from its result.
#include "VYKIMmiDatumGeometryValidation.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmiDatumGeometryValidationAdapter : public VYKIMmiDatumGeometryValidation {
  VYKDeclareClass;

 public:
  VYKMmiDatumGeometryValidationAdapter();
  // accepted := 1 for a geometry, 0 for an empty one; S_OK.
  HRESULT IsGeometryAccepted(const VYKIBRepAccess_var& geometry, VYKSoftwareConfiguration* configuration,
                             unsigned char& accepted) override;
  // accepted := 0; S_OK.
  HRESULT IsFeatureAccepted(const VYKBaseUnknown_var& candidate, VYKSoftwareConfiguration* configuration,
                            unsigned char& accepted) override;

 protected:
  ~VYKMmiDatumGeometryValidationAdapter() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

  // The lowest dimension of the domains of the feature's result body (0 a vertex, 1 a wire, 2 a
  // shell, 3 a volume): S_OK. E_FAIL, and `dimension` untouched, when the feature has no
  // geometric element, no result body or a body without a domain.
  HRESULT GetLowDimensionFromFeature(const VYKISpecObject_var& feature, short& dimension);
};
