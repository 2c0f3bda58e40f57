#pragma once
// Keys of the feature modeler's catalog ("VYKMechMod").
#include "VYKISpecAttrAccess.h"

class VYKExport VYKKeySetMechMod {
 public:
  // Defined by the library that exports it.
  VYKKeySetMechMod& operator=(const VYKKeySetMechMod&);
  // Process-lifetime keys; no reference is given.
  static VYKISpecAttrKey* GetKeyMechanicalPart_ReferencePlanes(VYKISpecAttrAccess* access);
  static VYKISpecAttrKey* GetKeyMechanicalFeature_FtrList(VYKISpecAttrAccess* access);
};
