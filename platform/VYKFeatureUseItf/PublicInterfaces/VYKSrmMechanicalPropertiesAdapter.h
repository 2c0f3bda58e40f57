#pragma once
// The platform's adapter of VYKIMechanicalProperties, which libraries derive their activity
// extensions from. A feature is active until it is deactivated; the state belongs to the
// extension, so it lives and dies with the feature.
#include "VYKIMechanicalProperties.h"
#include "VYKMetaClass.h"

class VYKExport VYKSrmMechanicalPropertiesAdapter : public VYKIMechanicalProperties {
  VYKDeclareClass;

 public:
  VYKSrmMechanicalPropertiesAdapter();

  int IsInactive() override;
  HRESULT Activate() override;
  HRESULT InActivate() override;

 protected:
  ~VYKSrmMechanicalPropertiesAdapter() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  bool _inactive = false;
};
