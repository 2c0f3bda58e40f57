#pragma once
// The restore extensions of the geometric features: on restore, the feature goes to the
// feature modeler's B-Rep services, which re-establish the delegation of its geometric
// interfaces. They hold nothing and catch nothing; the service's result comes back unchanged.
#include "VYKIMfRestore.h"
#include "VYKMetaClass.h"

// What the restore classes share: they answer their interface.
class VYKExport VYKTezMfRestoreBase : public VYKIMfRestore {
 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMfRestore>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};

#define HUX_RESTORE(Class, LateType, Dimension)        \
  class VYKExport Class : public VYKTezMfRestoreBase { \
    VYKDeclareClass;                                   \
                                                       \
   public:                                             \
    static VYKBaseUnknown* CreateItself();             \
    int Restore() override;                            \
  };                                                   \
  VYKExport VYKBaseUnknown* CreateBOAVYKIMfRestore##Class(VYKBaseUnknown* extended, const IID& iid);
#include "VYKTezMfRestore.def"

// "HUXTranslate", then "HUXSymmetry", "HUXRotate", "HUXScaling", "HUXAffinity" and
// "HUXAxisToAxis", declared by its own metaclass function.
class VYKExport VYKHUXTransfosForRestore : public VYKTezMfRestoreBase {
  VYKDeclareClass;

 public:
  static VYKBaseUnknown* CreateItself();
  int Restore() override;
};
VYKExport VYKBaseUnknown* CreateBOAVYKIMfRestoreVYKHUXTransfosForRestore(VYKBaseUnknown* extended, const IID& iid);
