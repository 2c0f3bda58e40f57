// The stand-in's input manager of geometric features ("HUXGeom"): it keeps no link of its own
// to follow, so the replacement is only journaled ("VYKITezInputManager::ProcessReplacedInput",
// the feature; the replaced feature, the attribute).
#include "VYKFillDictionary.h"
#include "VYKITezInputManager.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKITezInputManager, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  if (!obj) return "(null)";
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj->IsA());
}

class InputManagerExt : public VYKITezInputManager {
  VYKDeclareClass;

 public:
  HRESULT ProcessReplacedInput(VYKISpecObject* replaced, VYKISpecAttrKey* key) override {
    VYK_OBSERVE("VYKITezInputManager::ProcessReplacedInput", NameOf(GetImpl()), NameOf(replaced),
                key ? std::string(key->GetName()) : std::string("(null)"));
    return replaced && key ? S_OK : E_INVALIDARG;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKITezInputManager>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(InputManagerExt, 2, VYKBaseUnknown, "HUXGeom", "VYKShapeModelItf")

VYKFillDictionary g_inputManager(InputManagerExt::MetaObject(), VYKITezInputManager::MetaObject(),
                                 &VYKCreateBOA<InputManagerExt>);

}  // namespace
