// Identifiers and metaclasses of the interfaces of VYKTopoBuildersItf.
#include "VYKCoordinateSystem.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKCoordinateSystem, VYKBaseUnknown)
