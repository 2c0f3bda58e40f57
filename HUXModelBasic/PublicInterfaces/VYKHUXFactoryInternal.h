#pragma once
// VYKIHUXFactoryInternal of a part's feature container ("VYKFeatCont"): the integrated law of
// the main catalog ("HUXIntegratedLaw"), with the pitch-law type given and configured, its datum
// mark untouched. Platform errors are thrown on. The factory holds no state.
#include "VYKIHUXFactoryInternal.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXFactoryInternal : public VYKIHUXFactoryInternal {
  VYKDeclareClass;

 public:
  VYKHUXFactoryInternal();
  // Only allocates the object; the creation function opens the catalog.
  static VYKBaseUnknown* CreateItself();

  // Empty when none was made; the type goes to the law unchanged.
  VYKIHUXIntegratedLaw_var CreateIntegratedLaw(int pitchLawType) override;

 protected:
  ~VYKHUXFactoryInternal() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXFactoryInternal): opens the main
// catalog in the container, then makes the factory. A platform error of the opening is thrown
// on, and no factory is made.
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXFactoryInternalVYKHUXFactoryInternal(VYKBaseUnknown* extended,
                                                                               const IID& iid);
