#pragma once
// Software modifications of the shape operators.
#include "VYKSoftwareModification.h"

// The transformation operators; level 2 changed how a transformation is copied.
inline constexpr VYKSoftwareModification ModifHUXTransfo("ModifHUXTransfo", 2);
// The split operator; level 10 took volumes as the element cut.
inline constexpr VYKSoftwareModification ModifHUXSplit("ModifHUXSplit", 10);
// The base operator of the shape optimizer; level 16 dropped the old blend-corner flag.
inline constexpr VYKSoftwareModification ModifHUXBaseOperator("ModifHUXBaseOperator", 16);
