#pragma once
// Which geometry, or which feature, may take the place of a datum feature: the feature modeler
// asks the datum before it replaces it. `accepted` is 1 for yes, 0 for no.
#include "VYKIBRepAccess.h"
#include "VYKSmartPtr.h"
#include "VYKSoftwareConfiguration.h"

extern VYKExport const IID IID_VYKIMmiDatumGeometryValidation;

class VYKExport VYKIMmiDatumGeometryValidation : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiDatumGeometryValidation);

 public:
  virtual HRESULT IsGeometryAccepted(const VYKIBRepAccess_var& geometry, VYKSoftwareConfiguration* configuration,
                                     unsigned char& accepted) = 0;
  virtual HRESULT IsFeatureAccepted(const VYKBaseUnknown_var& candidate, VYKSoftwareConfiguration* configuration,
                                    unsigned char& accepted) = 0;
};
VYKDeclareHandler(VYKIMmiDatumGeometryValidation);
