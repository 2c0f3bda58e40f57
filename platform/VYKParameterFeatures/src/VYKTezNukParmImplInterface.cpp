// Identifier of the interface of the knowledge-parameter implementation of geometry.
#include "VYKITezNukParmImpl.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKITezNukParmImpl, VYKBaseUnknown)
