#pragma once
// A direction of the model space, as the geometry operations hand it: a vector, of unit length
// or not as its maker gave it.
#include "VYKMathVector.h"

using VYKMathDirection = VYKMathVector;
