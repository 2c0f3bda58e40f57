// The feature modeler's own body features: a tool body ("ToolBody") is a mechanical tool, and
// a body shape feature ("BodyShapeFeature") is a shape feature of its body.
#include "VYKIMechanicalTool.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKPlatformMarkers.h"

namespace {
VYK_PLATFORM_MARKER(MechanicalToolExt, VYKIMechanicalTool, "ToolBody", "VYKFeatureItf")
VYK_PLATFORM_MARKER(ShapeFeatureBodyExt, VYKIShapeFeatureBody, "BodyShapeFeature", "VYKFeatureItf")
}  // namespace
