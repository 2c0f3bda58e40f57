// Identifiers and metaclasses of the feature modeler's feature interfaces.
#include "VYKIBasicTool.h"
#include "VYKIMmiMechanicalFeature.h"
#include "VYKIMmiUseMfBRep.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMmiMechanicalFeature, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiUseMfBRep, VYKBaseUnknown)
VYKImplementInterface(VYKIBasicTool, VYKBaseUnknown)
