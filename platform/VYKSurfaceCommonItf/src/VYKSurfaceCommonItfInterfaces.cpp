// Identifiers and metaclasses of the interfaces of VYKSurfaceCommonItf.
#include "VYKIHUXApprox.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXApprox, VYKBaseUnknown)
