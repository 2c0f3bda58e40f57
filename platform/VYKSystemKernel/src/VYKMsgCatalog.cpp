// The message catalogs of the stand-in: the texts the library's callers show.
#include "VYKMsgCatalog.h"

#include <cstring>
#include <string>

namespace {

struct Message {
  const char* catalog;
  const char* key;
  const char* text;
};
constexpr Message kMessages[] = {
    {"axisSystemNLS", "AbsoluteaxisSystem", "Absolute Axis System"},
};

}  // namespace

// Parameters go only into a text found in the table; the default text comes back with its marks as
// they are.
VYKUnicodeString VYKMsgCatalog::BuildMessage(const char* catalog, const char* key, const VYKUnicodeString* parameters,
                                             int count, const char* defaultText, int) {
  const char* found = nullptr;
  // The loop does not stop at a match, so of two entries with the same catalog and key the later
  // one wins.
  for (const Message& m : kMessages)
    if (catalog && key && std::strcmp(m.catalog, catalog) == 0 && std::strcmp(m.key, key) == 0) found = m.text;
  if (!found) return VYKUnicodeString(defaultText ? defaultText : "");
  std::string text = found;
  for (int i = count; parameters && i >= 1; --i) {  // "/p10" before "/p1"
    // Marks count from 1, parameters from 0: with a count of 2, "/p2" takes parameters[1] first,
    // then "/p1" takes parameters[0].
    const std::string mark = "/p" + std::to_string(i);
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), parameters[i - 1].ToStdString());
  }
  return VYKUnicodeString(text);
}
