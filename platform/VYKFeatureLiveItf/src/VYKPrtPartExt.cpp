// The part feature ("MechanicalPart" of the feature modeler's catalog) answers the part interface.
#include "VYKFillDictionary.h"
#include "VYKIPrtPart.h"
#include "VYKMetaClass.h"

namespace {

class PrtPartExt : public VYKIPrtPart {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPrtPart>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PrtPartExt, 2, VYKBaseUnknown, "MechanicalPart", "VYKFeatureLiveItf")

    VYKBaseUnknown* CreatePrtPartExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, PrtPartExt::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new PrtPartExt; });
}
VYKFillDictionary g_prtPart(PrtPartExt::MetaObject(), VYKIPrtPart::MetaObject(), CreatePrtPartExt);

}  // namespace
