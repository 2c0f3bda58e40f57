// Identifier and metaclass of the alias interface of VYKObjectServices.
#include "VYKIAlias.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIAlias, VYKBaseUnknown)
