#pragma once
// The key set of the main catalog: one exported slot per attribute key that the library and
// its clients read or write, filled on first use and kept for the process.
#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrKey.h"
#include "VYKTypes.h"

class VYKExport VYKKeySetVYKHybridShape {
 public:
  VYKKeySetVYKHybridShape& operator=(const VYKKeySetVYKHybridShape&);

  // The key held in *slot; an empty slot is first filled from the catalog by attribute name
  // alone (the late type only documents the caller's intent). A slot whose attribute the
  // catalog lacks stays empty and is looked up again on the next call. The key is not a new
  // reference, and once held it is returned without consulting `access`, which may be null.
  static VYKISpecAttrKey* GetCatalogKey(VYKISpecAttrKey** slot, const char* catalogName, const char* lateTypeName,
                                        const char* attributeName, VYKISpecAttrAccess* access);

  // _key<LateType><Attribute>: empty at load, filled at most once, never released.
#define HUX_KEY_SLOT(LateType, Attribute) static VYKISpecAttrKey* _key##LateType##Attribute;
#include "VYKKeySetVYKHybridShape.def"
};
