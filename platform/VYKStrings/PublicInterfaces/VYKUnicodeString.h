#pragma once
// The platform's text type (UTF-8 inside). A string made from a literal with
// VYKUnicodeString::Literal is constant-initialised: it can be used from any other file's
// start-up code, whatever the order of static initialisation.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "VYKTypes.h"

class VYKExport VYKUnicodeString {
 public:
  struct LiteralTag {};

  constexpr VYKUnicodeString() noexcept : _data(""), _len(0), _owned(false) {}
  constexpr VYKUnicodeString(const char* literal, std::size_t length, LiteralTag) noexcept
      : _data(literal), _len(length), _owned(false) {}
  template <std::size_t N>
  static constexpr VYKUnicodeString Literal(const char (&text)[N]) noexcept {
    return VYKUnicodeString(text, N - 1, LiteralTag{});
  }
  // Copies the text; a null pointer gives the empty string.
  VYKUnicodeString(const char* text) { Assign(text ? std::string_view(text) : std::string_view()); }
  VYKUnicodeString(std::string_view text) { Assign(text); }
  VYKUnicodeString(const std::string& text) { Assign(text); }
  constexpr VYKUnicodeString(const VYKUnicodeString& other) : _data(other._data), _len(other._len), _owned(false) {
    if (other._owned) Assign(other.View());
  }
  constexpr VYKUnicodeString(VYKUnicodeString&& other) noexcept
      : _data(other._data), _len(other._len), _owned(other._owned) {
    other._data = "";
    other._len = 0;
    other._owned = false;
  }
  VYKUnicodeString& operator=(const VYKUnicodeString& other);
  VYKUnicodeString& operator=(VYKUnicodeString&& other) noexcept;
  constexpr ~VYKUnicodeString() {
    if (_owned) delete[] _data;
  }

  // The narrow (UTF-8) text, valid while the string lives and is not changed.
  const char* ConvertToChar() const { return _data; }
  std::string_view View() const { return {_data, _len}; }
  std::string ToStdString() const { return std::string(_data, _len); }
  int GetLengthInChar() const { return static_cast<int>(_len); }
  bool IsEmpty() const { return _len == 0; }

  // 0 for equal texts, negative or positive by byte order otherwise.
  int Compare(const VYKUnicodeString& other) const;
  int Compare(const char* other) const { return Compare(VYKUnicodeString(other)); }
  // The order of sorted listings: letters compare without their case first, then by byte order,
  // so that "a" < "B" < "b" < "c". 0 only for equal texts.
  int SortCompare(const VYKUnicodeString& other) const;

  VYKUnicodeString& Append(std::string_view text);
  VYKUnicodeString& Append(const VYKUnicodeString& text) { return Append(text.View()); }
  VYKUnicodeString& operator+=(const VYKUnicodeString& text) { return Append(text.View()); }
  VYKUnicodeString& operator+=(const char* text) { return Append(text ? std::string_view(text) : std::string_view()); }

  // Formats a number with a printf format (for instance "%g" or "%d"); the format must take
  // exactly one double ("%g", "%f", "%e") or one integer ("%d", "%i").
  void BuildFromNum(double value, const char* format = "%g");
  void BuildFromNum(int value, const char* format = "%d");

  friend bool operator==(const VYKUnicodeString& a, const VYKUnicodeString& b) { return a.View() == b.View(); }
  friend bool operator==(const VYKUnicodeString& a, const char* b) { return b && a.View() == std::string_view(b); }
  friend bool operator<(const VYKUnicodeString& a, const VYKUnicodeString& b) { return a.View() < b.View(); }
  friend VYKUnicodeString operator+(const VYKUnicodeString& a, const VYKUnicodeString& b) {
    VYKUnicodeString r(a.View());
    return r.Append(b.View());
  }

 private:
  void Assign(std::string_view text);
  const char* _data;
  std::size_t _len;
  bool _owned;
};

// Constant-initialised string from a literal: VYKLiteral("HUXPoint").
#define VYKLiteral(text) VYKUnicodeString::Literal(text)
