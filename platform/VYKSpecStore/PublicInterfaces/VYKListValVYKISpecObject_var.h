#pragma once
#include "VYKISpecObject.h"
#include "VYKListVal.h"

using VYKListValVYKISpecObject_var = VYKListVal<VYKISpecObject_var>;
