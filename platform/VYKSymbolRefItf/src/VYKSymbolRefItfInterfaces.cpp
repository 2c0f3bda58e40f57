// Identifiers and metaclasses of the interfaces of VYKSymbolRefItf.
#include "VYKIMmrSymbolicReference.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMmrSymbolicReference, VYKBaseUnknown)
