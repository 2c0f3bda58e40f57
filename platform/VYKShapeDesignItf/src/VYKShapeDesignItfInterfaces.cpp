// Identifiers and metaclasses of the interfaces of VYKShapeDesignItf.
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXExtractMulti.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridFace.h"
#include "VYKIHUXGridSet.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUX2DViewSection, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridSet, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridFace, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractSolide, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractMulti, VYKBaseUnknown)
