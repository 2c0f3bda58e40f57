// Identifiers and metaclasses of the topology operators' interfaces of VYKTopoBuildersItf.
#include "VYKIPGMTopSkin.h"
#include "VYKIPGMTopVertex.h"
#include "VYKIPGMTopWire.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIPGMTopVertex, VYKBaseUnknown)
VYKImplementInterface(VYKIPGMTopWire, VYKBaseUnknown)
VYKImplementInterface(VYKIPGMTopSkin, VYKBaseUnknown)
