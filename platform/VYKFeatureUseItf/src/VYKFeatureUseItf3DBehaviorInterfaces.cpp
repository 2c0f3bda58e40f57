// Identifier and metaclass of the 3D-behaviour interface of VYKFeatureUseItf.
#include "VYKIMf3DBehavior.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMf3DBehavior, VYKBaseUnknown)
