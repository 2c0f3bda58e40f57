#pragma once
// Run-time look-up of a function in another library of the platform.
//
// Libraries are opened from the platform's run-time library directory only: the setting
// VYK_RUNTIME_LIBRARY_DIR, else the folder "VYKRuntime" next to the platform library itself.
// A library name with a path separator or a ".." is refused; so is a name whose file is not a
// regular file, or whose real path (symbolic links followed) lies outside that directory. A
// function is looked up in the library itself, never in the libraries it depends on. Libraries
// are never unloaded, so the objects they make stay valid until the process ends.
#include "VYKTypes.h"

struct LibraryHandler {
  void* address;        // the function, or null when the library or the function can't be had
  void* library;        // the library's handle, or null
  const char* message;  // why the look-up failed; empty on success
};

VYKExport LibraryHandler VYKGetFunctionAddress(const char* libraryName, const char* functionName, const char* otherName,
                                               int version, int mode, int flags);
// The directory libraries are looked up in; `dir` null restores the default.
VYKExport void VYKSetRuntimeLibraryDirectory(const char* dir);
// The directory as set now. The text stays valid for the process, whatever the setting
// becomes later; the caller does not free it.
VYKExport const char* VYKGetRuntimeLibraryDirectory();
