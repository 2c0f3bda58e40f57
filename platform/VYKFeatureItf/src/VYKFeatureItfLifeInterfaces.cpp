// Identifiers of the feature modeler's activity, contextual, new-part and upgrade interfaces.
#include "VYKIMfActivityRestore.h"
#include "VYKIMmiContextualManager.h"
#include "VYKIMmiNewPartApplication.h"
#include "VYKIUpgrade.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIMfActivityRestore, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiContextualManager, VYKBaseUnknown)
VYKImplementInterface(VYKIMmiNewPartApplication, VYKBaseUnknown)
VYKImplementInterface(VYKIUpgrade, VYKBaseUnknown)
