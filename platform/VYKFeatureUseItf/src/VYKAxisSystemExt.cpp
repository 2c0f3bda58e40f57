// The feature modeler's axis system ("AxisSystem" of its catalog) answers the axis-system interface.
#include "VYKFillDictionary.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKMetaClass.h"

namespace {

class AxisSystemExt : public VYKIMf3DAxisSystem {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMf3DAxisSystem>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(AxisSystemExt, 2, VYKBaseUnknown, "AxisSystem", "VYKFeatureUseItf")

    VYKBaseUnknown* CreateAxisSystemExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, AxisSystemExt::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new AxisSystemExt; });
}
VYKFillDictionary g_axisSystem(AxisSystemExt::MetaObject(), VYKIMf3DAxisSystem::MetaObject(), CreateAxisSystemExt);

}  // namespace
