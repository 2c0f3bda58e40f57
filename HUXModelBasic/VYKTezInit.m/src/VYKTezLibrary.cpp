/*
 * Returns the library name that the class registrations also use.
 */
#include "VYKTezLibrary.h"

const char* VYKTezGetLibraryName() { return VYKTezLibraryName; }
