// The stand-in's replace behaviour of the inner features ("HUXInternal", the type objects of
// the sub-typed families): an element is taken by an input attribute that holds features
// (status 1), never by one of another kind or a name the feature lacks. Journaled
// ("VYKIReplace::Replace", the feature; name, element, context).
#include "VYKFillDictionary.h"
#include "VYKIReplace.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIReplace, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

class ReplaceExt : public VYKIReplace {
  VYKDeclareClass;

 public:
  HRESULT Replace(const VYKUnicodeString& name, VYKBaseUnknown* element, const VYKUnicodeString& context, int& status,
                  VYKBaseUnknown_var& replaced) override {
    VYK_OBSERVE("VYKIReplace::Replace", NameOf(GetImpl()), name.ToStdString(), NameOf(element), context.ToStdString());
    replaced = nullptr;
    VYKISpecObject_var value(element);
    VYKISpecAttrAccess_var access(GetImpl());
    if (!value || !access || name.ToStdString().empty()) return E_FAIL;
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(name.ConvertToChar()));
    if (!key || access->GetAttrKind(key) != tk_specobject) return E_FAIL;
    if (!access->IsAttrList(key) && access->IsValuated(key))
      replaced = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
    access->SetSpecObject(key, value, 0, 0);
    status = 1;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIReplace>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(ReplaceExt, 2, VYKBaseUnknown, "HUXInternal", "VYKReplaceItf")

VYKFillDictionary g_replace(ReplaceExt::MetaObject(), VYKIReplace::MetaObject(), &VYKCreateBOA<ReplaceExt>);

}  // namespace
