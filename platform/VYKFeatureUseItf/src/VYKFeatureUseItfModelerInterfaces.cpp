// Identifiers and metaclasses of the feature modeler's geometrical-element interfaces.
#include "VYKI3DGeometricalElement.h"
#include "VYKIMfGeom.h"
#include "VYKIMfScopeAccess.h"
#include "VYKIMmiUseGeometricalElement.h"
#include "VYKISlaveGeometry.h"
#include "VYKMetaClass.h"

// The parent named here matches the base in each header. Of these five, only
// VYKI3DGeometricalElement declares an operation of its own; the others act as markers.
VYKImplementInterface(VYKI3DGeometricalElement, VYKBaseUnknown)
VYKImplementInterface(VYKIMfScopeAccess, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiUseGeometricalElement, VYKBaseUnknown)
VYKImplementInterface(VYKISlaveGeometry, VYKBaseUnknown)
VYKImplementInterface(VYKIMfGeom, VYKBaseUnknown)
