// Identifiers and metaclasses of the working-support, references and mask factory interfaces.
#include "VYKIHUXMaskFactory.h"
#include "VYKIHUXReferencesFactory.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXWorkingSupportFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXReferencesFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXMaskFactory, VYKBaseUnknown)
