// Identifiers and metaclasses of the multi-selection, internal and geometry-instantiation
// factory interfaces.
#include "VYKIHUXFactoryInternal.h"
#include "VYKIHUXGeomInstantiateInContainer.h"
#include "VYKIHUXMultiSelFactory.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXMultiSelFactory, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXFactoryInternal, VYKBaseUnknown)
VYKImplementInterface(VYKIHUXGeomInstantiateInContainer, VYKBaseUnknown)
