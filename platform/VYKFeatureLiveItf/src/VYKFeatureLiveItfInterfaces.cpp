// Identifiers and metaclasses of the interfaces of VYKFeatureLiveItf.
#include "VYKIPrtContainer.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIPrtContainer, VYKBaseUnknown)
