// The blend corner's flag.
#include "VYKFillDictionary.h"
#include "VYKHUXFeatureFlags.h"
#include "VYKIQIBBlendCorner.h"

VYKImplementInterface(VYKIQIBBlendCorner, VYKBaseUnknown)

namespace {

class BlendCorner : public VYKIQIBBlendCorner {
  VYKDeclareClass;

 public:
  // Goes through the shared flag helper on the extended feature, so an unwritten flag reads as 0
  // with S_OK.
  HRESULT GetBlendCornerFlag(int& flag) override { return vykflags::Read(GetImpl(), kFlag, flag); }
  HRESULT SetBlendCornerFlag(int flag) override {
    // The first text names the operation in the journal, the second the attribute that stores the
    // value.
    return vykflags::Write(GetImpl(), "VYKIQIBBlendCorner::SetBlendCornerFlag", kFlag, flag);
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIQIBBlendCorner>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }

 private:
  // Shared by the getter and the setter: if the two used different names, a written flag would
  // still read as 0.
  static constexpr const char* kFlag = "BlendCornerFlag";
};
VYKImplementClass(BlendCorner, 2, VYKBaseUnknown, "QIBBlendCorner", "VYKShapeOptimizerItf")
VYKFillDictionary g_registerBlendCorner(BlendCorner::MetaObject(), VYKIQIBBlendCorner::MetaObject(),
                                        &VYKCreateBOA<BlendCorner>);

}  // namespace
