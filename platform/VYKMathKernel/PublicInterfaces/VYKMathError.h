#pragma once
// The error of geometry that cannot be made: a zero direction, two points that coincide, two
// directions that span no plane, limits that enclose nothing, coordinates that are not finite.
// The geometry factory and the topology operators raise it too, before they change anything.
#include <string>

#include "VYKError.h"

class VYKExport VYKMathError : public VYKError {
  VYKDeclareErrorKind(VYKMathError);

 public:
  // `key` names the case ("ZeroDirection"); the catalog is "VYKMathKernel".
  VYKMathError(const char* key, const std::string& text);
};

// Raises a VYKMathError with that key and text from the given source line.
[[noreturn]] VYKExport void VYKMathRaise(const char* key, const std::string& text, const char* file, int line);

// Raises the platform's null-pointer error, saying what was null: the math classes and the
// geometry read coordinates through pointers, and a null one is refused before it is read.
[[noreturn]] VYKExport void VYKMathRaiseNull(const std::string& what, const char* file, int line);
