// Identifier and metaclass of the tree-navigation interface.
#include "VYKINavigateObject.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKINavigateObject, VYKBaseUnknown)
