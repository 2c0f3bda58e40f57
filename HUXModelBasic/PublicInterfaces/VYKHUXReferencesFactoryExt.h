#pragma once
// VYKIHUXReferencesFactory of a part's feature container ("VYKFeatCont"): the default 3D
// working support of a part, as the working-support factory makes it, its three planes on the
// part's three reference planes, each with a labelled grid stepped by five stored-length
// parameters that the three grids share, and marked "NO_MODIFY". The factory holds no state.
#include "VYKIHUXReferencesFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKHUXReferencesFactoryExt : public VYKIHUXReferencesFactory {
  VYKDeclareClass;

 public:
  VYKHUXReferencesFactoryExt();
  // Only allocates the object.
  static VYKBaseUnknown* CreateItself();

  // Empty when the container has no working-support factory or it made nothing. Without a
  // part, reference planes (three at least), settings, scale services, the spacing or label
  // arrays or a private factory, the 3D working support comes back as that factory made it.
  // The settings' arrays are freed on every way out; platform errors reach the caller.
  VYKIHUX3DFurtiveGrid_var CreateReferences() override;

 protected:
  ~VYKHUXReferencesFactoryExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// The creation function registered for ("VYKFeatCont", VYKIHUXReferencesFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIHUXReferencesFactoryVYKHUXReferencesFactoryExt(VYKBaseUnknown* extended,
                                                                                      const IID& iid);
