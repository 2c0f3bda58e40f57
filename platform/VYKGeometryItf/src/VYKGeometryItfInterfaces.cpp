// Identifiers and metaclasses of the interfaces of VYKGeometryItf.
#include "VYKCurve.h"
#include "VYKGeometry.h"
#include "VYKLine.h"
#include "VYKMetaClass.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSurface.h"

// Each interface names VYKBaseUnknown as its parent here, even VYKLine, which derives from
// VYKCurve in C++; the objects' QueryOwnInterface lists the wider interfaces explicitly.
VYKImplementInterface(VYKGeometry, VYKBaseUnknown)
VYKImplementInterface(VYKPoint, VYKBaseUnknown)
VYKImplementInterface(VYKLine, VYKBaseUnknown)
VYKImplementInterface(VYKCurve, VYKBaseUnknown)
VYKImplementInterface(VYKPlane, VYKBaseUnknown)
VYKImplementInterface(VYKSurface, VYKBaseUnknown)
