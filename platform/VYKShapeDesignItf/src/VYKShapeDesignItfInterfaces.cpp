// Identifiers and metaclasses of the interfaces of VYKShapeDesignItf.
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridSet.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUX2DViewSection, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridSet, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractSolide, VYKBaseUnknown)
