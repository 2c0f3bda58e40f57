#pragma once
// How the grid element objects refuse an operation: the feature modeler's trace hook first, then
// a new error of the kind, both with the refusing class's own source file and the line.
#include "VYKError.h"
#include "VYKMfErrImpossibleOperation.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKMmrBftier.h"

template <class Error>
[[noreturn]] inline void VYKTezRaise(int line, const char* file) {
  VYKMmrBftier::ZyvaMmrBftier(33339, "VYKMfRaise", line, file);
  VYKError::Throw(new Error, file, line);
}

// For operations whose answer does not depend on their arguments.
template <class... Arguments>
inline void VYKTezIgnore(const Arguments&...) {}
