#pragma once
// The pick-path factory of the B-Rep container ("VYKMFBRP"): the only maker of grid element
// objects. For an element picked on a working-support grid it makes the grid point, line or
// plane at the point where the pick hit, and hands it back through the object's grid interface.
#include "VYKIRepBRepAccessFactory.h"
#include "VYKMetaClass.h"

class VYKExport VYKTezMfBrpContainerRepBRepAccessFactoryExt : public VYKIRepBRepAccessFactory {
  VYKDeclareClass;

 public:
  VYKTezMfBrpContainerRepBRepAccessFactoryExt();
  static VYKBaseUnknown* CreateItself();

  // Type 0: a grid point (VYKIRepBRepWYDGridPoint); 1 and 2: a grid line (VYKIRepBRepWYDGridLine);
  // 3 and 4: a grid plane (VYKIRepBRepWYDGridPlane), at the path's intersection in double
  // precision. Empty for any other type (the path not read) or a null path. Neither the master
  // nor the element is checked; `context` is not read.
  VYKBaseUnknown_var CreateRepBRepAccess(const VYKBaseUnknown_var& master, const VYKBaseUnknown_var& context,
                                         VYKPickPath* path, VYKMfRepBRepAccessElementType type) override;

 protected:
  ~VYKTezMfBrpContainerRepBRepAccessFactoryExt() override;
  HRESULT QueryOwnInterface(const IID& iid, void** out) override;
};

// The creation function registered for ("VYKMFBRP", VYKIRepBRepAccessFactory).
VYKExport VYKBaseUnknown* CreateBOAVYKIRepBRepAccessFactoryVYKTezMfBrpContainerRepBRepAccessFactoryExt(
    VYKBaseUnknown* extended, const IID& iid);
