// Identifiers and metaclasses of the shape-feature interfaces.
#include "VYKIPrtProceduralView.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIPrtProceduralView, VYKBaseUnknown)
