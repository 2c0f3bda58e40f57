#pragma once
// Whether a feature container is the source of a clip (the host's state): 1 or 0.
#include "VYKBaseUnknown.h"

VYKExport int VYKSpecIsClipSource(VYKBaseUnknown* container);
