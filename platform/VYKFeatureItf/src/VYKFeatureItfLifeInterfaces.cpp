// Identifiers of the feature modeler's activity, contextual, new-part and upgrade interfaces.
#include "VYKIMfActivityRestore.h"
#include "VYKIMmiNewPartApplication.h"
#include "VYKIUpgrade.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMfActivityRestore, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiNewPartApplication, VYKBaseUnknown)
VYKImplementInterface(VYKIUpgrade, VYKBaseUnknown)
