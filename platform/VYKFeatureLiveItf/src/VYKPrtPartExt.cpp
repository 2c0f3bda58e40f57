// The part feature ("MechanicalPart" of the feature modeler's catalog) answers the part interface.
#include "VYKIPrtPart.h"
#include "VYKPlatformMarkers.h"

namespace {
VYK_PLATFORM_MARKER(PrtPartExt, VYKIPrtPart, "MechanicalPart", "VYKFeatureLiveItf")
}  // namespace
