#pragma once
// The library's own name, as its metaclasses carry it.
#include "VYKTypes.h"

inline constexpr const char* VYKTezLibraryName = "HUXModel";

// The name of the loaded library; a host checks it to see that the library is there.
VYKExport const char* VYKTezGetLibraryName();
