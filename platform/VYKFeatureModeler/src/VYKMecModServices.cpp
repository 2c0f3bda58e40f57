#include "VYKMecModServices.h"

#include "VYKIMechanicalTool.h"

int VYKMecModServices::IsAMechanicalTool(VYKBaseUnknown* object) { return VYKIMechanicalTool_var(object) ? 1 : 0; }
