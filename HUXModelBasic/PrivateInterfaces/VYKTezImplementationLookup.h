#pragma once
// How the library finds the implementation objects of the run-time implementation library
// VYKTezMecModImpl, and what it throws when it finds none.
#include "VYKError.h"
#include "VYKGetFunctionAddress.h"

// Throws a new VYKInternalError "HUXMODELINTERNAL_ERR_100" of the catalog "VYKTezInternalError"
// with `file` and `line`, and nothing more.
[[noreturn]] VYKExport void VYKTezThrowInternalError(const char* file, int line);

// The cached object, or else the create function `function` looked up and called, its answer
// (even null) cached: until a create call gives an object, every call looks up and calls again.
// With `flushPlatformErrors`, a platform error of the create function is discarded (the cache
// stays empty); any other error passes.
template <class Implementation>
Implementation* VYKTezFindImplementation(Implementation*& cache, const char* function, bool flushPlatformErrors) {
  if (cache) return cache;
  LibraryHandler found = VYKGetFunctionAddress("VYKTezMecModImpl", function, nullptr, -1, 1, 0);
  if (!found.address) return cache;
  auto create = reinterpret_cast<Implementation* (*)()>(found.address);
  if (!flushPlatformErrors) {
    cache = create();
    return cache;
  }
  VYKTry { cache = create(); }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  return cache;
}
