/*
 * Registers the metaclass of VYKSpecObjectExt under VYKBaseUnknown and defines its constructor and
 * destructor.
 */
#include "VYKSpecObjectExt.h"

VYKImplementClass(VYKSpecObjectExt, 2, VYKBaseUnknown, "VYKNull", "VYKSpecStore")

VYKSpecObjectExt::VYKSpecObjectExt() = default;
VYKSpecObjectExt::~VYKSpecObjectExt() = default;
