#pragma once
// VYKIHUXMultiSelFactory of a part's feature container ("VYKFeatCont"): new multi-selections
// of the main catalog ("HUXMultiSel"), given the integer option 1, activated and configured
// where they answer those interfaces. Their lists are left empty for the caller to fill. A
// platform error is thrown on; a multi-selection made before it stays in the container.
#include "VYKIHUXMultiSelFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXMultiSelFactory : public VYKIHUXMultiSelFactory {
  VYKDeclareClass;

 public:
  VYKHUXMultiSelFactory();
  // Only allocates the object; the creation function opens the catalog.
  static VYKBaseUnknown* CreateItself();

  // Empty when the start-up was not made or does not answer VYKIHUXMultiSel.
  VYKIHUXMultiSel_var CreateMultiSel() override;

 protected:
  ~VYKHUXMultiSelFactory() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;

 private:
  // The knowledge-function hook's flag of this class.
  static VYKBoolean _fenrixFlag;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXMultiSelFactory): opens the main
// catalog in the container, then makes the factory. A platform error of the opening is thrown
// on, and no factory is made.
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXMultiSelFactoryVYKHUXMultiSelFactory(VYKBaseUnknown* extended,
                                                                               const IID& iid);
