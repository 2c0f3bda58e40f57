#pragma once
// Renames a feature in the spec modeler. A feature's name identifies it in its container, so
// a name that another feature of the same container holds is refused, as is an empty name.
#include "VYKISpecObject.h"

// S_OK once renamed; E_INVALIDARG for an empty name; E_FAIL for a null feature or a name already
// taken in its container (the feature keeps its name). Journaled ("VYKOsmSetName").
VYKExport HRESULT VYKOsmSetName(VYKISpecObject* feature, const VYKUnicodeString& name);
