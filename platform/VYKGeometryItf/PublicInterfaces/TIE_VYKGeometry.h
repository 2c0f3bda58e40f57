#pragma once
// What the generated ties of the geometry interfaces share: a row of a geometry table forwarded
// unchanged to the class.
#include "VYKFillDictionary.h"
#include "VYKGeometry.h"

#define VYK_TIE_GEOMETRY_FORWARD(Result, Name, Parameters, Arguments, Qualifier) \
  Result Name Parameters Qualifier override { return this->_impl->Name Arguments; }
