// The transformation kind: every feature of late type "HUXTransfo" (or a sub-type) answers
// VYKIHUXTransfo, which is how other code tells a transformation from other features.
#include "VYKIHUXTransfo.h"
#include "VYKPlatformMarkers.h"

VYKImplementInterface(VYKIHUXTransfo, VYKBaseUnknown)

namespace {
VYK_PLATFORM_MARKER(VYKHUXTransfoKindImpl, VYKIHUXTransfo, "HUXTransfo", "VYKShapeDesignItf")
}  // namespace
