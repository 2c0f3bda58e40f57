#pragma once
// The feature modeler's base of upgrades: brings a feature's algorithm configuration up to the
// current levels.
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"

class VYKExport VYKMmUpgradeAdapter : public VYKBaseUnknown {
  VYKDeclareClass;

 public:
  VYKMmUpgradeAdapter();
  // Journaled "VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration" (the feature); S_OK, E_FAIL
  // for null.
  virtual HRESULT UpgradeAlgorithmConfiguration(VYKISpecObject* feature);

 protected:
  ~VYKMmUpgradeAdapter() override;
};
