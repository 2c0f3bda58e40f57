#pragma once
// The body adapter of the shape features: nine operations of VYKIShapeFeatureBody forwarded to
// the implementation object that GetShapeFeatureImpl gives, with the extended feature in
// front; GetResultIN is the platform base's. Without an implementation object an operation
// throws the library's internal error with its own line, before the feature is taken.
#include "VYKITezShapeFeature.h"

class VYKExport VYKTezShapeFeatureBodyAdapter : public VYKEShapeFeatureBody {
 public:
  VYKTezShapeFeatureBodyAdapter();

  HRESULT GetResultOUT(VYKIMmiMechanicalFeature_var& result) override;
  HRESULT GetBodyOUT(const char* name, VYKListValVYKBaseUnknown_var& bodies) override;
  HRESULT GetShape(const char* name, VYKListValVYKBaseUnknown_var& shapes) override;
  HRESULT GetBodyIN(const char* name, VYKListValVYKBaseUnknown_var& bodies) override;
  HRESULT GetBodyINAttributes(VYKListValVYKBaseUnknown_var& attributes) override;
  HRESULT GetNextShape(VYKIShapeFeatureBody_var& next) override;
  HRESULT GetPreviousShape(VYKIShapeFeatureBody_var& previous) override;
  HRESULT ListPreviousShapeFeatures(VYKListValVYKIMmiMechanicalFeature_var& features) override;
  HRESULT ListNextShapeFeatures(VYKListValVYKIMmiMechanicalFeature_var& features) override;

  // The implementation object serving the class's feature type; null when none can be had.
  virtual VYKITezShapeFeature* GetShapeFeatureImpl() = 0;

 protected:
  ~VYKTezShapeFeatureBodyAdapter() override;
};
