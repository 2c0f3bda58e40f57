// Identifier and metaclass of the tool-flag interface.
#include "VYKIHUXTool.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKIHUXTool, VYKBaseUnknown)
