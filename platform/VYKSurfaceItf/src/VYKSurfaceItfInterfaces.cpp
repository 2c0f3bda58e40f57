// Identifiers and metaclasses of the interfaces of VYKSurfaceItf.
#include "VYKIKRVFeatureFactory.h"
#include "VYKISurfacicCopyNode.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKISurfacicDatumBehavior, VYKBaseUnknown)
VYKImplementInterface(VYKISurfacicCopyNode, VYKBaseUnknown)
