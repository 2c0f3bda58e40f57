#pragma once
// Per-feature flags of geometric features: the feature type and two fields of "VisuGraph".
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXFeatureType;

class VYKExport VYKIHUXFeatureType : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXFeatureType);

 public:
  virtual HRESULT GetFeatureType(int& type) = 0;
  virtual HRESULT SetFeatureType(int type) = 0;
  virtual int GetVisuGraphField24() = 0;
  virtual HRESULT SetVisuGraphField24(int value) = 0;
  virtual int GetVisuGraphField16() = 0;
  virtual HRESULT SetVisuGraphField16(int value) = 0;
};
VYKDeclareHandler(VYKIHUXFeatureType);
