#pragma once
// Software modifications of the shape operators.
#include "VYKSoftwareModification.h"

// The transformation operators; level 2 changed how a transformation is copied.
inline constexpr VYKSoftwareModification ModifHUXTransfo("ModifHUXTransfo", 2);
