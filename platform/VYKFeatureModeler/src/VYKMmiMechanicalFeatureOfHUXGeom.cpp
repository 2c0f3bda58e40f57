// Geometric features ("HUXGeom") answer the interactive mechanical-feature marker.
#include "VYKIMmiMechanicalFeature.h"
#include "VYKPlatformMarkers.h"

VYKImplementInterface(VYKIMmiMechanicalFeature, VYKBaseUnknown)

namespace {
VYK_PLATFORM_MARKER(MmiMechanicalFeatureOfHUXGeom, VYKIMmiMechanicalFeature, "HUXGeom", "VYKFeatureModeler")
}  // namespace
