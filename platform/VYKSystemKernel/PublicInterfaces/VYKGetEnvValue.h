#pragma once
#include "VYKTypes.h"

// 0 when the variable is defined (its text, when `value` is not null, in *value: a malloc'd
// copy the caller frees), 1 when it is not.
VYKExport int VYKGetEnvValue(const char* name, char** value);
