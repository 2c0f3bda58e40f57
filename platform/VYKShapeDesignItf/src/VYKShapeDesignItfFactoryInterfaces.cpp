// Identifiers and metaclasses of the working-support, references, mask and grid sub-element factory interfaces.
#include "VYKIHUXMaskFactory.h"
#include "VYKIHUXReferencesFactory.h"
#include "VYKIHUXWorkingSupportFactory.h"
#include "VYKIHUXWorkingSupportSubElemsFactory.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXWorkingSupportFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXReferencesFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXMaskFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXWorkingSupportSubElemsFactory, VYKBaseUnknown)
