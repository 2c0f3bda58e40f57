// The feature modeler's own body features: a tool body ("ToolBody") is a mechanical tool, and
// a body shape feature ("BodyShapeFeature") is a shape feature of its body, answered by the
// base implementation.
#include "VYKIMechanicalTool.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKPlatformMarkers.h"

namespace {
VYK_PLATFORM_MARKER(MechanicalToolExt, VYKIMechanicalTool, "ToolBody", "VYKFeatureItf")

class ShapeFeatureBodyExt : public VYKEShapeFeatureBody {
  VYKDeclareClass;
};
VYKImplementClass(ShapeFeatureBodyExt, 2, VYKBaseUnknown, "BodyShapeFeature", "VYKFeatureItf")
VYKFillDictionary g_registerShapeFeatureBodyExt(ShapeFeatureBodyExt::MetaObject(), VYKIShapeFeatureBody::MetaObject(),
                                                &VYKCreateBOA<ShapeFeatureBodyExt>);
}  // namespace
