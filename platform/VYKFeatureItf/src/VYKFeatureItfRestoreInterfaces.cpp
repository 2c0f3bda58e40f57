// Identifier and metaclass of the restore interface.
#include "VYKIMfRestore.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMfRestore, VYKBaseUnknown)
