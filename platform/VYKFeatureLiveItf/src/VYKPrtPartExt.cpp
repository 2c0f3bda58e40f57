// The part feature ("MechanicalPart" of the feature modeler's catalog) answers the part interface.
#include "VYKFillDictionary.h"
#include "VYKIPrtPart.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

class PrtPartExt : public VYKIPrtPart {
  VYKDeclareClass;

 public:
  // Planes are added after whatever the list already holds: a list of 2 and a part with 3 planes
  // gives 5. The caller clears it first if it wants the part's planes alone.
  HRESULT GetReferencePlanes(VYKListValVYKISpecObject_var& planes) override {
    VYKISpecObject_var part(GetImpl());
    VYK_OBSERVE("VYKIPrtPart::GetReferencePlanes", part ? part->GetName().ToStdString() : std::string());
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey("ReferencePlanes") : nullptr);
    // A part without the attribute is a failure that leaves `planes` untouched, while an attribute
    // with an empty list gives S_OK and adds nothing.
    if (!key) return E_FAIL;
    // List positions count from 1, and the size is read once before the loop.
    for (int i = 1, n = access->GetListSize(key); i <= n; ++i)
      planes.Append(VYKISpecObject_var::Adopt(access->GetSpecObject(key, i)));
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPrtPart>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(PrtPartExt, 2, VYKBaseUnknown, "MechanicalPart", "VYKFeatureLiveItf")
VYKFillDictionary g_registerPrtPartExt(PrtPartExt::MetaObject(), VYKIPrtPart::MetaObject(), &VYKCreateBOA<PrtPartExt>);

}  // namespace
