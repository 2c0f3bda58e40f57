// Identifiers and metaclasses of the interfaces of VYKShapeDesignItf.
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXAxisToAxis.h"
#include "VYKIHUXCurveCst.h"
#include "VYKIHUXExtractMulti.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridFace.h"
#include "VYKIHUXGridSet.h"
#include "VYKIHUXIntegratedLaw.h"
#include "VYKIHUXRevol.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXCurveCst, VYKBaseUnknown)
VYKImplementInterface(VYKIHUX2DViewSection, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridSet, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGridFace, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXIntegratedLaw, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXAxisToAxis, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXRevol, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractSolide, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXExtractMulti, VYKBaseUnknown)
