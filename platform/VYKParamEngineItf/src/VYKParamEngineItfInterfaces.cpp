// Identifiers and metaclasses of the interfaces of VYKParamEngineItf.
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKINukRelation.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKINukParm, VYKBaseUnknown)
VYKImplementInterface(VYKINukLaw, VYKBaseUnknown)
VYKImplementInterface(VYKINukRelation, VYKBaseUnknown)
