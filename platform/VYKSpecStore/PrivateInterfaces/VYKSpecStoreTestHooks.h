#pragma once
// For the test support library: features of that late type (or of its sub-types) made from now
// on are not kinds of the feature modeler's root class.
#include "VYKTypes.h"

VYKExport void VYKSpecMarkOutsideMfRoot(const char* lateType);
