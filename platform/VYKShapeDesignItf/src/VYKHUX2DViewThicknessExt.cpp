// The thickness of 2D views.
#include "VYKIHUX2DViewThickness.h"
#include "VYKPlatformJournaledOperation.h"

VYKImplementInterface(VYKIHUX2DViewThickness, VYKBaseUnknown)

namespace {
// The anonymous namespace keeps the names this macro generates local, while the interface is
// implemented outside it.
VYK_PLATFORM_JOURNALED_OPERATION(ViewThickness, VYKIHUX2DViewThickness, RefreshThicknesses, "HUX2DViewThickness",
                                 "VYKShapeDesignItf")
}  // namespace
