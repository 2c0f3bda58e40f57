#pragma once
// Stops the process on a broken invariant. The text starts with "AssertionFailed:".
#include "VYKTypes.h"

[[noreturn]] VYKExport void VYKFatalError(const char* condition, const char* file, int line);

#define VYKAssert(cond)                                    \
  do {                                                     \
    if (!(cond)) VYKFatalError(#cond, __FILE__, __LINE__); \
  } while (0)
