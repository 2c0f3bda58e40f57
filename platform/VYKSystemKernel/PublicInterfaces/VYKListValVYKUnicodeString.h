#pragma once
// 1-based value lists of strings.
#include "VYKListVal.h"
#include "VYKUnicodeString.h"

using VYKListValVYKUnicodeString = VYKListVal<VYKUnicodeString>;
