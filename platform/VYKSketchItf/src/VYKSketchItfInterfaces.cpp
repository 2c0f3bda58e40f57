// Identifiers and metaclasses of the interfaces of VYKSketchItf.
#include "VYKI2DOutput.h"
#include "VYKISketch.h"
#include "VYKMetaClass.h"

VYKImplementInterface(VYKISketch, VYKBaseUnknown)
VYKImplementInterface(VYKI2DOutput, VYKBaseUnknown)
