#pragma once
// The names of the catalogs' late types and attributes, spelled once for the library and its
// clients: VYKUnicodeString constants (strHUX..., strBIW..., strQIB..., strVYK...) and char
// constants (charHUX..., charQIB...). The rows are in VYKTezStringConstants.def and
// VYKTezCharConstants.def.
//
// The string constants are constant-initialised from literals, so another file's start-up
// code may read them whatever the order of static initialisation. The char constants are
// read-only pointers to read-only text.
#include "VYKTypes.h"
#include "VYKUnicodeString.h"

#define HUX_STR(name, text) extern VYKExport constinit const VYKUnicodeString name;
#include "VYKTezStringConstants.def"

#define HUX_CHAR(name, text) extern VYKExport const char* const name;
#include "VYKTezCharConstants.def"
