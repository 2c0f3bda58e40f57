// Identifier of the approximation-manager interface.
#include "VYKIHUXApproxManager.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXApproxManager, VYKBaseUnknown)
