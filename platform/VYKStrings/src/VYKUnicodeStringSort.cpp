/*
 * Orders strings byte by byte with case ignored, so "ab" sorts before "ABC" as its prefix and
 * after "AAC".
 */
#include <cctype>

#include "VYKUnicodeString.h"

int VYKUnicodeString::SortCompare(const VYKUnicodeString& other) const {
  std::string_view a = View(), b = other.View();
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Reached only when the strings match apart from case.
  return Compare(other);
}
