// The identifier and metaclass of the plane family's interface, which the kinds table no
// longer declares.
#include "VYKIHUXPlane.h"

#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXPlane, VYKBaseUnknown)
