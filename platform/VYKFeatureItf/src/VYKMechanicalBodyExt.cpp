// The feature modeler's own body features: a tool body ("ToolBody") is a mechanical tool, and
// a body shape feature ("BodyShapeFeature") is a shape feature of its body.
#include "VYKFillDictionary.h"
#include "VYKIMechanicalTool.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKMetaClass.h"

namespace {

class MechanicalToolExt : public VYKIMechanicalTool {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIMechanicalTool>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(MechanicalToolExt, 2, VYKBaseUnknown, "ToolBody", "VYKFeatureItf")

    VYKBaseUnknown* CreateMechanicalToolExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, MechanicalToolExt::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new MechanicalToolExt; });
}
VYKFillDictionary g_mechanicalTool(MechanicalToolExt::MetaObject(), VYKIMechanicalTool::MetaObject(),
                                   CreateMechanicalToolExt);

class ShapeFeatureBodyExt : public VYKIShapeFeatureBody {
  VYKDeclareClass;

 protected:
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(VYKAnswer<VYKIShapeFeatureBody>(this, iid, out))) return S_OK;
    return VYKBaseUnknown::QueryOwnInterface(iid, out);
  }
};
VYKImplementClass(ShapeFeatureBodyExt, 2, VYKBaseUnknown, "BodyShapeFeature", "VYKFeatureItf")

    VYKBaseUnknown* CreateShapeFeatureBodyExt(VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, ShapeFeatureBodyExt::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new ShapeFeatureBodyExt; });
}
VYKFillDictionary g_shapeFeatureBody(ShapeFeatureBodyExt::MetaObject(), VYKIShapeFeatureBody::MetaObject(),
                                     CreateShapeFeatureBodyExt);

}  // namespace
