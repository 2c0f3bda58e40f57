#pragma once
// Value kinds of spec attributes, with the codes of the platform's attribute-kind numbering.
using VYKBoolean = unsigned char;

enum VYKAttrKind : int {
  tk_none = 0,
  tk_string = 3,
  tk_double = 5,
  tk_boolean = 6,
  tk_octet = 7,
  tk_specobject = 10,  // points to a feature
  tk_component = 11,   // aggregates a feature: the value's father is the owner
  tk_external = 12,
  tk_integer = 28,
};

// Text of a kind as catalog files write it ("integer", "specobject", ...); null for tk_none.
#include "VYKTypes.h"
VYKExport const char* VYKAttrKindName(VYKAttrKind kind);
