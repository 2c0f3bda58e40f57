// Identifiers and metaclasses of the interfaces of VYKShapeDesignItf.
#include "VYKIHUX2DViewSection.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUX2DViewSection, VYKBaseUnknown)
