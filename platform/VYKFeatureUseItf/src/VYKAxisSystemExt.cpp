// The feature modeler's axis system ("AxisSystem" of its catalog) answers the axis-system
// interface; its origin is the feature's "Origin" (x, y, z), (0, 0, 0) while it holds none.
#include "VYKFillDictionary.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKMetaClass.h"
#include "VYKPlatformHooks.h"

namespace {

class AxisSystemExt : public VYKIMf3DAxisSystem {
  VYKDeclareClass;

 public:
  HRESULT GetOrigin(VYKMathPoint& origin) override {
    VYKISpecObject_var spec(GetImpl());
    VYK_OBSERVE("VYKIMf3DAxisSystem::GetOrigin", spec ? spec->GetName().ToStdString() : std::string());
    double xyz[3] = {0, 0, 0};
    VYKISpecAttrAccess_var access(GetImpl());
    if (access) {
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Origin"));
      if (key && access->IsValuated(key) && access->GetListSize(key) >= 3)
        for (int i = 0; i < 3; ++i) xyz[i] = access->GetDouble(key, i + 1);
    }
    origin = VYKMathPoint(xyz[0], xyz[1], xyz[2]);
    return S_OK;
  }

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMf3DAxisSystem>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(AxisSystemExt, 2, VYKBaseUnknown, "AxisSystem", "VYKFeatureUseItf")
VYKFillDictionary g_registerAxisSystemExt(AxisSystemExt::MetaObject(), VYKIMf3DAxisSystem::MetaObject(),
                                          &VYKCreateBOA<AxisSystemExt>);

}  // namespace
