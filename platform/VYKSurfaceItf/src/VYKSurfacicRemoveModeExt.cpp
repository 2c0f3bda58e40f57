// The remove mode of working supports.
#include "VYKISurfacicRemoveMode.h"
#include "VYKPlatformJournaledOperation.h"

VYKImplementInterface(VYKISurfacicRemoveMode, VYKBaseUnknown)

namespace {
VYK_PLATFORM_JOURNALED_OPERATION(SurfacicRemoveMode, VYKISurfacicRemoveMode, ApplyRemoveMode, "HUXWSupport",
                                 "VYKSurfaceItf")
}  // namespace
