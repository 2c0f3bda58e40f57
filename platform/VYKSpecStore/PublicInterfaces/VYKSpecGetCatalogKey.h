#pragma once
// The catalog's key of an attribute: put in *slot when some late type of the catalog named
// `catalogName` declares `attributeName`, else *slot is left as it is. Keys live for the
// process; the slot takes no reference.
#include "VYKISpecAttrAccess.h"

VYKExport void VYKSpecGetCatalogKey(VYKISpecAttrAccess* access, const char* catalogName, const char* attributeName,
                                    VYKISpecAttrKey** slot);
