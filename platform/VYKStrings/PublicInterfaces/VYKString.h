/*
 * Wraps a std::string and converts to and from VYKUnicodeString by copying the text.
 */
#pragma once
// The platform's narrow string, where an interface asks for one.
#include <string>

#include "VYKUnicodeString.h"

class VYKExport VYKString {
 public:
  VYKString() = default;
  // A null pointer becomes the empty string, since std::string must not be built from null.
  VYKString(const char* text) : _s(text ? text : "") {}
  VYKString(const std::string& text) : _s(text) {}
  explicit VYKString(const VYKUnicodeString& text) : _s(text.ToStdString()) {}

  // The pointer holds only until this string is changed or destroyed.
  const char* CastToCharPtr() const { return _s.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(_s.size()); }
  VYKUnicodeString ToUnicode() const { return VYKUnicodeString(_s); }
  friend bool operator==(const VYKString& a, const VYKString& b) { return a._s == b._s; }

 private:
  std::string _s;
};
