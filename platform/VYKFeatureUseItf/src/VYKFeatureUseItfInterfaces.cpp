// Identifiers and metaclasses of the interfaces of VYKFeatureUseItf.
#include "VYKIMf3DAxisSystem.h"
#include "VYKIMfBiDimResult.h"
#include "VYKIMfIntersectionEdge.h"
#include "VYKIMfLine.h"
#include "VYKIMfMonoDimResult.h"
#include "VYKIMfPlane.h"
#include "VYKIMfPoint.h"
#include "VYKIMfTriDimResult.h"
#include "VYKIMfZeroDimResult.h"
#include "VYKMetaClass.h"

// Each interface has VYKBaseUnknown as its direct parent here, matching its class declaration, so
// none of them stands for another: a point feature, for example, must answer VYKIMfPoint and
// VYKIMfZeroDimResult separately. Keep one line per interface in the program.
VYKImplementInterface(VYKIMfZeroDimResult, VYKBaseUnknown)
VYKImplementInterface(VYKIMfMonoDimResult, VYKBaseUnknown)
VYKImplementInterface(VYKIMfBiDimResult, VYKBaseUnknown)
VYKImplementInterface(VYKIMfTriDimResult, VYKBaseUnknown)
VYKImplementInterface(VYKIMfPoint, VYKBaseUnknown)
VYKImplementInterface(VYKIMfLine, VYKBaseUnknown)
VYKImplementInterface(VYKIMfPlane, VYKBaseUnknown)
VYKImplementInterface(VYKIMfIntersectionEdge, VYKBaseUnknown)
VYKImplementInterface(VYKIMf3DAxisSystem, VYKBaseUnknown)
