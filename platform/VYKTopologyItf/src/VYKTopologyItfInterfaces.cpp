// Identifiers and metaclasses of the interfaces of VYKTopologyItf.
#include "VYKBody.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKBody, VYKBaseUnknown)
