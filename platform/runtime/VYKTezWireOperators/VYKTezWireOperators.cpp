// The knowledge-parameter behaviour of geometry, looked up by name at run time. Its operations
// are journaled with the feature the extension serves and the argument, and answer S_FALSE:
// done, and told apart from the caller's own answer without the library (0).
#include <string>

#include "VYKISpecObject.h"
#include "VYKITezNukParmImpl.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

std::string NameOf(VYKBaseUnknown* extension) {
  VYKISpecObject_var feature(extension);
  return feature ? feature->GetName().ToStdString() : std::string("(null)");
}

class TezNukParmImpl : public VYKITezNukParmImpl {
  VYKDeclareClass;

 public:
  HRESULT Rename(VYKBaseUnknown* extension, const VYKUnicodeString& name) override {
    VYK_OBSERVE("VYKITezNukParmImpl::Rename", NameOf(extension), name.ToStdString());
    return S_FALSE;
  }
  HRESULT SetParmValue(VYKBaseUnknown* extension, const VYKUnicodeString& value) override {
    VYK_OBSERVE("VYKITezNukParmImpl::SetParmValue", NameOf(extension), value.ToStdString());
    return S_FALSE;
  }
  HRESULT ResetParm(VYKBaseUnknown* extension, int notify) override {
    VYK_OBSERVE("VYKITezNukParmImpl::ResetParm", NameOf(extension), std::to_string(notify));
    return S_FALSE;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKITezNukParmImpl>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(TezNukParmImpl, 1, VYKBaseUnknown, "VYKNull", "VYKTezWireOperators")

}  // namespace

extern "C" __attribute__((visibility("default"))) VYKBaseUnknown* createVYKTezNukParmImpl() {
  auto* made = new TezNukParmImpl;
  vykhooks::MarkImmortal(made);  // its callers keep it for the process
  return made;
}
