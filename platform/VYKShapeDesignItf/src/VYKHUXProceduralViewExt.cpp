// The procedural view of geometric features ("HUXGeom"), in the stand-in: the insertion is
// journaled with its arguments, and the fault plan can make it answer a failure. Where a
// feature goes in the part's sets is the feature modeler's; nothing is moved here.
#include "VYKFillDictionary.h"
#include "VYKIHUXProceduralView.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

VYKImplementInterface(VYKIHUXProceduralView, VYKBaseUnknown)

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string(obj ? "(object)" : "(null)");
}

class VYKHUXProceduralViewExt : public VYKIHUXProceduralView {
  VYKDeclareClass;

 public:
  HRESULT InsertInProceduralView(const VYKIDescendants_var& set, int mode, const VYKISpecObject_var& after) override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKIHUXProceduralView::InsertInProceduralView", NameOf(GetImpl()), NameOf(set),
                       std::to_string(mode), NameOf(after));
    return status;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIHUXProceduralView>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(VYKHUXProceduralViewExt, 2, VYKBaseUnknown, "HUXGeom", "VYKShapeDesignItf")

VYKFillDictionary g_proceduralView(VYKHUXProceduralViewExt::MetaObject(), VYKIHUXProceduralView::MetaObject(),
                                   VYKCreateBOA<VYKHUXProceduralViewExt>);

}  // namespace
