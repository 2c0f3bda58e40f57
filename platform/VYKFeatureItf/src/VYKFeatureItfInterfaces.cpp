// Identifiers and metaclasses of the interfaces of VYKFeatureItf.
#include "VYKIBorderREdge.h"
#include "VYKIFeaturize.h"
#include "VYKIGeometricalElement.h"
#include "VYKIMechanicalTool.h"
#include "VYKIMfBRep.h"
#include "VYKIMfRedge.h"
#include "VYKIMfRsur.h"
#include "VYKIPrtProceduralView.h"
#include "VYKIRSur.h"
#include "VYKIWireREdge.h"
#include "VYKMetaClass.h"

// Each interface may be implemented in one source file only, since a second line would define its
// IID twice. VYKIPrtProceduralView is included here but has its line in
// VYKFeatureItfShapeFeatureInterfaces.cpp, so do not add it to this list.
VYKImplementInterface(VYKIMfBRep, VYKBaseUnknown)
VYKImplementInterface(VYKIRSur, VYKBaseUnknown)
VYKImplementInterface(VYKIMfRsur, VYKBaseUnknown)
VYKImplementInterface(VYKIMfRedge, VYKBaseUnknown)
VYKImplementInterface(VYKIWireREdge, VYKBaseUnknown)
VYKImplementInterface(VYKIBorderREdge, VYKBaseUnknown)
VYKImplementInterface(VYKIFeaturize, VYKBaseUnknown)
VYKImplementInterface(VYKIGeometricalElement, VYKBaseUnknown)
VYKImplementInterface(VYKIMechanicalTool, VYKBaseUnknown)
