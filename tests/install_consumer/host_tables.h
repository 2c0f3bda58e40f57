#pragma once
// A library of the host that reads the attribute tables of HUXModelBasic.
#include <string>

// Size and first row of the attribute-behaviour table, as text.
std::string BehaviorTableHead();
// Size and first row of the attribute-exposure table, as text.
std::string ExposedTableHead();
