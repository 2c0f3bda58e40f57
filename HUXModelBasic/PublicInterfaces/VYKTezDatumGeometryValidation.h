#pragma once
// Which feature may take the place of a datum point ("HUXZeroDim") or line ("HUXLine"): a point
// takes any point-like feature, and another feature of its own dimension unless that one is a
// feature-modeler point while the datum is not; a line takes lines only.
#include "VYKMetaClass.h"
#include "VYKMmiDatumGeometryValidationAdapter.h"

class VYKExport VYKTezDatumGeometryValidation : public VYKMmiDatumGeometryValidationAdapter {
  VYKDeclareClass;

 public:
  VYKTezDatumGeometryValidation();
  // The creator that the registered creation function hands to the BOA builder.
  static VYKBaseUnknown* CreateItself();

  // E_FAIL, `accepted` untouched, when the datum or the candidate is not a spec object; S_OK
  // otherwise, with the answer in `accepted`. The configuration is not read.
  HRESULT IsFeatureAccepted(const VYKBaseUnknown_var& candidate, VYKSoftwareConfiguration* configuration,
                            unsigned char& accepted) override;

 protected:
  ~VYKTezDatumGeometryValidation() override;
};

VYKExport VYKBaseUnknown* CreateBOAVYKIMmiDatumGeometryValidationVYKTezDatumGeometryValidation(VYKBaseUnknown* extended,
                                                                                               const IID& iid);
