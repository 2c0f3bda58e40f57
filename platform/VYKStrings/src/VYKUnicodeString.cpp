/*
 * Implements the buffer handling and number formatting of the text type. Assign makes an owned,
 * null-terminated copy, and the methods that change a string build a new one first and move it in.
 * The old buffer is thus freed in the move assignment, and only if `_owned` says it came from
 * Assign.
 */
#include "VYKUnicodeString.h"

#include <cstdio>
#include <utility>

// Does not free the previous buffer, so it may be called only on a string that owns none.
void VYKUnicodeString::Assign(std::string_view text) {
  char* copy = new char[text.size() + 1];
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  _data = copy;
  _len = text.size();
  _owned = true;
}

VYKUnicodeString& VYKUnicodeString::operator=(const VYKUnicodeString& other) {
  if (this == &other) return *this;
  VYKUnicodeString copy(other);
  return *this = std::move(copy);
}

VYKUnicodeString& VYKUnicodeString::operator=(VYKUnicodeString&& other) noexcept {
  if (this == &other) return *this;
  if (_owned) delete[] _data;
  _data = std::exchange(other._data, "");
  _len = std::exchange(other._len, 0);
  _owned = std::exchange(other._owned, false);
  return *this;
}

int VYKUnicodeString::Compare(const VYKUnicodeString& other) const {
  int r = View().compare(other.View());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

VYKUnicodeString& VYKUnicodeString::Append(std::string_view text) {
  std::string joined(View());
  joined.append(text);
  // Joined apart from the current buffer, so appending a view of this same string works.
  VYKUnicodeString next{std::string_view(joined)};
  return *this = std::move(next);
}

namespace {
// Only one conversion, of the expected type, is allowed in a number format.
bool FormatTakes(const char* format, const char* conversions) {
  if (!format) return false;
  int count = 0;
  bool ok = false;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    ++count;
    const char* q = p + 1;
    while (*q && std::strchr("-+ #0123456789.", *q)) ++q;
    // "%5.2f" passes for a double: the skip stops at 'f'. "%ld" fails at 'l', and "%d%d" fails on
    // the count.
    ok = *q && std::strchr(conversions, *q);
  }
  return count == 1 && ok;
}
}  // namespace

void VYKUnicodeString::BuildFromNum(double value, const char* format) {
  char buf[64];
  if (!FormatTakes(format, "gGfFeE")) format = "%g";
  std::snprintf(buf, sizeof buf, format, value);
  *this = VYKUnicodeString(buf);
}

void VYKUnicodeString::BuildFromNum(int value, const char* format) {
  char buf[64];
  if (!FormatTakes(format, "di")) format = "%d";
  std::snprintf(buf, sizeof buf, format, value);
  *this = VYKUnicodeString(buf);
}
