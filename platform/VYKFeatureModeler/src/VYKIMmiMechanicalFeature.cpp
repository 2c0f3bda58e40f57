// The identifier and metaclass of VYKIMmiMechanicalFeature.
#include "VYKIMmiMechanicalFeature.h"

#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMmiMechanicalFeature, VYKBaseUnknown)
