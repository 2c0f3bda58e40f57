#pragma once
// What the navigation classes share.
#include "VYKListValVYKUnicodeString.h"
#include "VYKSmartPtr.h"

// A new list of one text: the feature's alias, or "no name" without one; no import label.
VYKListValVYKUnicodeString* VYKHUXNavigAliasOnly(VYKBaseUnknown* feature);
