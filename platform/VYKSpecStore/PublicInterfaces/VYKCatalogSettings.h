#pragma once
// Where catalog files are read from: the directories of the setting VYK_CATALOG_PATH (colon
// separated), then those added here, then the catalogs installed next to the platform
// library (lib/../share/VYKPlatform/catalogs).
#include <string>
#include <vector>

#include "VYKTypes.h"

VYKExport void VYKAddCatalogDirectory(const char* dir);
VYKExport void VYKRemoveCatalogDirectory(const char* dir);
VYKExport std::vector<std::string> VYKGetCatalogSearchPath();
// Declared late types and their super types, across every catalog read so far.
VYKExport bool VYKIsLateTypeKnown(const char* lateType);
VYKExport std::string VYKGetLateSuperType(const char* lateType);
