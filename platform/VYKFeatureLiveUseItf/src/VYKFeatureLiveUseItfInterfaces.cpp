// Identifier and metaclass of the mechanical-feature interface.
#include "VYKIMechanicalFeature.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMechanicalFeature, VYKBaseUnknown)
