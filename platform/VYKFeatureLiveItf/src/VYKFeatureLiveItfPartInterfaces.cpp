// Identifier and metaclass of the part interface of VYKFeatureLiveItf.
#include "VYKIPrtPart.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIPrtPart, VYKBaseUnknown)
