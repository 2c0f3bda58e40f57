// Identifiers and metaclasses of the factory and feature-type interfaces.
#include "VYKIHUXFactory.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXPrivateFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXFeatureType, VYKBaseUnknown)
