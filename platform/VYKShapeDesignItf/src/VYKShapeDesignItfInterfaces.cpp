// Identifiers and metaclasses of the interfaces of VYKShapeDesignItf.
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXCurveCst.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridSet.h"
#include "VYKIHUXIntegratedLaw.h"
#include "VYKIHUXRevol.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXCurveCst, VYKBaseUnknown)
VYKImplementInterface(VYKIHUX2DViewSection, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridSet, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXIntegratedLaw, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXRevol, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractSolide, VYKBaseUnknown)
