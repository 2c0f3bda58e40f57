#pragma once
// The feature modeler's upgrade of older data: one call per feature and phase.
#include "VYKMmUpgradeContext.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIUpgrade;

class VYKExport VYKIUpgrade : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIUpgrade);

 public:
  virtual void Upgrade(VYKMmUpgradeContext* context) = 0;
};
VYKDeclareHandler(VYKIUpgrade);
