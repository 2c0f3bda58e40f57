#pragma once
// The components of a feature in a fixed order: attribute by attribute, the attributes sorted
// by the caller's comparison of their names, and list order inside one attribute.
#include "VYKListValVYKISpecObject_var.h"
#include "VYKUnicodeString.h"

using VYKSpecAttrNameCompare = int (*)(const VYKUnicodeString& a, const VYKUnicodeString& b);

// Appends the components (values of the component attributes, empty entries skipped) of
// `feature` (its implementation object) to `components`. Nothing for an object that is not a
// feature. Journaled; the fault plan can make it raise.
VYKExport void VYKSpecListComponentsWithFixedOrder(VYKBaseUnknown* feature, VYKSpecAttrNameCompare compare,
                                                   VYKListValVYKISpecObject_var& components);
