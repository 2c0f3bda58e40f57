// Identifier and metaclass of the attribute-object interface.
#include "VYKISpecAttribute.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKISpecAttribute, VYKBaseUnknown)
