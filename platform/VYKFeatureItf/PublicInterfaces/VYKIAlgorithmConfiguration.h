#pragma once
// The feature modeler's algorithm configuration of a feature: which levels of the
// algorithms the feature is built with.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIAlgorithmConfiguration;

class VYKExport VYKIAlgorithmConfiguration : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIAlgorithmConfiguration);

 public:
  // Gives the feature the current levels of every algorithm.
  virtual HRESULT InitConfiguration() = 0;
  // Adds the levels specific to the feature's kind.
  virtual HRESULT InitSpecificConfiguration() = 0;
  // How many times each was called on this feature (0 for a feature never configured).
  virtual int GetConfigurationCount() = 0;
  virtual int GetSpecificConfigurationCount() = 0;
};
VYKDeclareHandler(VYKIAlgorithmConfiguration);
