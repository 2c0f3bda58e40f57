// Identifiers and metaclasses of the datum-geometry validation interfaces of VYKFeatureItf.
#include "VYKIBRepAccess.h"
#include "VYKIMmiDatumGeometryValidation.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIBRepAccess, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiDatumGeometryValidation, VYKBaseUnknown)
