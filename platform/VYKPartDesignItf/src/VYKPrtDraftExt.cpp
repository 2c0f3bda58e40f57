// The draft component's implementation of VYKIPrtDraft on drafts ("HUXDraft"), in the stand-in:
// every call is journaled with its arguments and may be made to answer a failure by the fault
// plan. The pulling directions are kept in "PullDir" and "PullDir2"; the options stay in the
// journal, since their meaning is the component's. The element a draft answers is the draft
// feature itself.
#include <sstream>
#include <string>

#include "VYKFillDictionary.h"
#include "VYKIPrtDraft.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIPrtDraft, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj ? "(object)" : "(null)");
}

std::string Text(int value) { return std::to_string(value); }
std::string Text(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The journaled call of a setter: its status from the fault plan, S_OK while nothing observes
// (the argument texts are then not made).
#define VYK_DRAFT_CALL(operation, ...) \
  (vykhooks::g_observing ? vykhooks::CallStatus(operation, NameOf(GetImpl()), {__VA_ARGS__}) : S_OK)

class VYKPrtDraftExt : public VYKIPrtDraft {
  VYKDeclareClass;

 public:
  HRESULT SetMode(int mode) override { return VYK_DRAFT_CALL("VYKIPrtDraft::SetMode", Text(mode)); }
  HRESULT SetSideOption(int side, int option) override {
    return VYK_DRAFT_CALL("VYKIPrtDraft::SetSideOption", Text(side), Text(option));
  }
  HRESULT SetFirstOption(int option) override { return VYK_DRAFT_CALL("VYKIPrtDraft::SetFirstOption", Text(option)); }
  HRESULT SetSecondOption(int option) override { return VYK_DRAFT_CALL("VYKIPrtDraft::SetSecondOption", Text(option)); }
  HRESULT SetThirdOption(int option) override { return VYK_DRAFT_CALL("VYKIPrtDraft::SetThirdOption", Text(option)); }
  HRESULT SetIndexedOption(int index, int option) override {
    return VYK_DRAFT_CALL("VYKIPrtDraft::SetIndexedOption", Text(index), Text(option));
  }
  HRESULT SetAngle(double angle, int index) override {
    return VYK_DRAFT_CALL("VYKIPrtDraft::SetAngle", Text(angle), Text(index));
  }
  HRESULT SetRealOption(double value) override { return VYK_DRAFT_CALL("VYKIPrtDraft::SetRealOption", Text(value)); }
  HRESULT SetPullingDirection(const VYKISpecObject_var& direction, int index) override {
    const HRESULT status = VYK_DRAFT_CALL("VYKIPrtDraft::SetPullingDirection", NameOf(direction), Text(index));
    if (FAILED(status)) return status;
    if (index != 1 && index != 2) return E_INVALIDARG;
    VYKISpecAttrAccess_var access(GetImpl());
    VYKISpecAttrKey_var key =
        VYKISpecAttrKey_var::Adopt(access ? access->GetAttrKey(index == 1 ? "PullDir" : "PullDir2") : nullptr);
    if (!key) return E_FAIL;
    access->SetSpecObject(key, direction, 0, 0);
    return S_OK;
  }
  HRESULT SetPullingDirectionOption(int option, int index) override {
    return VYK_DRAFT_CALL("VYKIPrtDraft::SetPullingDirectionOption", Text(option), Text(index));
  }
  HRESULT QueryElement(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    const HRESULT status = VYK_DRAFT_CALL("VYKIPrtDraft::QueryElement", iid.name);
    if (FAILED(status)) return status;
    return GetImpl()->QueryInterface(iid, out);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIPrtDraft>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKPrtDraftExt, 2, VYKBaseUnknown, "HUXDraft", "VYKPartDesignItf")

VYKFillDictionary g_prtDraft(VYKPrtDraftExt::MetaObject(), VYKIPrtDraft::MetaObject(), VYKCreateBOA<VYKPrtDraftExt>);

}  // namespace
