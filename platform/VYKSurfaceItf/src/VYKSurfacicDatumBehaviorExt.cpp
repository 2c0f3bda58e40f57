// The datum behaviour of geometric features ("HUXGeom"): the mark lives in the top field of
// the feature's "VisuGraph" (2 a datum, 1 not a datum); the three other fields are kept.
#include <cstdint>

#include "VYKFillDictionary.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

std::string NameOf(VYKBaseUnknown* obj) {
  VYKISpecObject_var spec(obj);
  return spec ? spec->GetName().ToStdString() : std::string();
}

constexpr std::uint32_t kTopMask = 0xF0000000u;
constexpr int kTopShift = 28;

class VYKSurfacicDatumBehaviorImpl : public VYKISurfacicDatumBehavior {
  VYKDeclareClass;

 public:
  HRESULT SetDatum() override {
    VYK_OBSERVE("VYKISurfacicDatumBehavior::SetDatum", NameOf(GetImpl()));
    return Mark(2);
  }
  // The fault plan can make it answer a failure, with nothing written.
  HRESULT UnsetDatum() override {
    HRESULT status = S_OK;
    VYK_OBSERVE_STATUS(status, "VYKISurfacicDatumBehavior::UnsetDatum", NameOf(GetImpl()));
    if (FAILED(status)) return status;
    return Mark(1);
  }
  HRESULT SetDatumMode(unsigned char mode) override {
    VYK_OBSERVE("VYKISurfacicDatumBehavior::SetDatumMode", NameOf(GetImpl()), std::to_string(mode));
    return Mark(mode ? 2 : 1);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKISurfacicDatumBehavior>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // A feature without "VisuGraph" cannot hold the mark: a failure, nothing written.
  HRESULT Mark(std::uint32_t field) {
    VYKISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("VisuGraph"));
    if (!key) return E_FAIL;
    std::uint32_t old = access->IsValuated(key) ? static_cast<std::uint32_t>(access->GetInteger(key, 0)) : 0u;
    std::uint32_t value = (old & ~kTopMask) | (field << kTopShift);
    access->SetInteger(key, static_cast<int>(value), 0);
    return S_OK;
  }
};
VYKImplementClass(VYKSurfacicDatumBehaviorImpl, 2, VYKBaseUnknown, "HUXGeom", "VYKSurfaceItf")

VYKBaseUnknown* CreateSurfacicDatumBehavior(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKSurfacicDatumBehaviorImpl::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new VYKSurfacicDatumBehaviorImpl; });
}
VYKFillDictionary g_surfacicDatumBehavior(VYKSurfacicDatumBehaviorImpl::MetaObject(),
                                          VYKISurfacicDatumBehavior::MetaObject(), CreateSurfacicDatumBehavior);

}  // namespace
