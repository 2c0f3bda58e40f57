// The feature modeler's axis system ("AxisSystem" of its catalog) answers the axis-system interface.
#include "VYKIMf3DAxisSystem.h"
#include "VYKPlatformMarkers.h"

namespace {
VYK_PLATFORM_MARKER(AxisSystemExt, VYKIMf3DAxisSystem, "AxisSystem", "VYKFeatureUseItf")
}  // namespace
