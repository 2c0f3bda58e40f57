// Identifiers and metaclasses of the shape-feature interfaces.
#include "VYKIShapeFeatureBodyPro.h"
#include "VYKIShapeFeatureProperties.h"
#include "VYKIShapeFeaturePropertiesPro.h"
#include "VYKIShapeInOutAccess.h"
#include "VYKIShapeInOutPlugs.h"
#include "VYKMetaClass.h"

// The operations of these interfaces come from their .def tables, which feed both the class and
// its tie, so adding an operation there needs no change here.
VYKImplementInterface(VYKIShapeFeatureBodyPro, VYKBaseUnknown)
VYKImplementInterface(VYKIShapeInOutPlugs, VYKBaseUnknown)
VYKImplementInterface(VYKIShapeFeatureProperties, VYKBaseUnknown)
VYKImplementInterface(VYKIShapeFeaturePropertiesPro, VYKBaseUnknown)
VYKImplementInterface(VYKIShapeInOutAccess, VYKBaseUnknown)
