// The tool flag of the multi-selections and of the grid set, subset and face. The flag lives
// with the extension, that is as long as the feature.
#include "VYKFillDictionary.h"
#include "VYKIHUXTool.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

// Keeps one integer per extension object: SetTool stores it, GetTool reads it back, and it is zero
// until the first set. Only SetTool reports to the observation hook. One class serves four late
// types, and CreateHUXToolExt makes its instances on request from the dictionary entry.
std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

class HUXToolExt : public VYKIHUXTool {
  VYKDeclareClass;

 public:
  HRESULT SetTool(int tool) override {
    VYK_OBSERVE("VYKIHUXTool::SetTool", NameOf(GetImpl()), std::to_string(tool));
    _tool = tool;
    return S_OK;
  }
  HRESULT GetTool(int& tool) override {
    tool = _tool;
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIHUXTool>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  int _tool = 0;
};
VYKImplementClass(HUXToolExt, 2, VYKBaseUnknown, "HUXMultiSel", "VYKShapeDesignItf")

VYKMetaClass* HUXToolExtMeta() {
  // The class macro names HUXMultiSel; the other late types are added here, before the metaclass
  // reaches the dictionary entry, which is why g_huxTool calls this function and not MetaObject
  // directly.
  VYKMetaClass* meta = HUXToolExt::MetaObject();
  meta->SetExtensionOf("HUXGridSet");
  meta->SetExtensionOf("HUXGridSubset");
  meta->SetExtensionOf("HUXGridFace");
  return meta;
}

VYKBaseUnknown* CreateHUXToolExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, HUXToolExt::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new HUXToolExt; });
}
VYKFillDictionary g_huxTool(HUXToolExtMeta(), VYKIHUXTool::MetaObject(), CreateHUXToolExt);

}  // namespace
