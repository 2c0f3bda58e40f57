// Identifiers and metaclasses of the body and import interfaces of VYKFeatureItf.
#include "VYKIMechanicalImportInternal.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMechanicalImportInternal, VYKBaseUnknown)
VYKImplementInterface(VYKIShapeFeatureBody, VYKBaseUnknown)
