#pragma once
// Base of the factories of datum features: every operation answers E_NOTIMPL and leaves `out`
// as it is, until the deriving class gives it a body.
#include "VYKIMmiFactoryOfHUXFeatures.h"
#include "VYKMetaClass.h"

class VYKExport VYKIMmiFactoryOfHUXFeaturesAdapter : public VYKIMmiFactoryOfHUXFeatures {
  VYKDeclareClass;

 public:
  HRESULT CreateDatumPoint(const VYKMathPoint* point, VYKIMmiMechanicalFeature_var& out) override;
  HRESULT CreateDatumLine(const VYKMathPoint* first, const VYKMathPoint* second,
                          VYKIMmiMechanicalFeature_var& out) override;
  HRESULT CreateDatumCircle(VYKIMmiMechanicalFeature_var& out) override;
  HRESULT CreateDatumPlane(const VYKMathPlane* plane, VYKIMmiMechanicalFeature_var& out) override;
  HRESULT CreateDatumOfDimension(short dimension, VYKIMmiMechanicalFeature_var& out) override;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};
