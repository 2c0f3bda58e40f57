// Identifier and metaclass of the input-description interface.
#include "VYKIInputDescription.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIInputDescription, VYKBaseUnknown)
