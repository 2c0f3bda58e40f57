// The transformation kind: every feature of late type "HUXTransfo" (or a sub-type) answers
// VYKIHUXTransfo, which is how other code tells a transformation from other features.
#include "VYKFillDictionary.h"
#include "VYKIHUXTransfo.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXTransfo, VYKBaseUnknown)

namespace {

class VYKHUXTransfoKindImpl : public VYKIHUXTransfo {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIHUXTransfo>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKHUXTransfoKindImpl, 2, VYKBaseUnknown, "HUXTransfo", "VYKShapeDesignItf")

VYKBaseUnknown* CreateHUXTransfoKind(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXTransfoKindImpl::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new VYKHUXTransfoKindImpl; });
}
VYKFillDictionary g_transfoKind(VYKHUXTransfoKindImpl::MetaObject(), VYKIHUXTransfo::MetaObject(),
                                CreateHUXTransfoKind);

}  // namespace
