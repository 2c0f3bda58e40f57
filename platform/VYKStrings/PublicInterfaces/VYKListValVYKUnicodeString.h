#pragma once
#include "VYKListVal.h"
#include "VYKUnicodeString.h"

using VYKListValVYKUnicodeString = VYKListVal<VYKUnicodeString>;
