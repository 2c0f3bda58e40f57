#include "VYKMsgCatalog.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Message {
  const char* catalog;
  const char* key;
  const char* text;
};

constexpr Message kMessages[] = {
#define VYK_MSG(Catalog, Key, Text) {Catalog, Key, Text},
#include "VYKMsgCatalogTexts.def"
};

const char* FindText(const char* catalog, const char* key) {
  for (const Message& m : kMessages)
    if (std::strcmp(m.catalog, catalog) == 0 && std::strcmp(m.key, key) == 0) return m.text;
  return nullptr;
}

// "/P<i>" for i in 1..count, read as the longest number that follows; any other text is kept.
std::string Substitute(std::string_view text, const VYKUnicodeString* parameters, int count) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == 'P') {
      std::size_t j = i + 2;
      long index = 0;
      // Past `count` the number names no parameter: reading stops before it could overflow.
      while (j < text.size() && text[j] >= '0' && text[j] <= '9' && index <= count)
        index = index * 10 + (text[j++] - '0');
      if (j > i + 2 && index >= 1 && index <= count) {
        out += parameters[index - 1].ToStdString();
        i = j - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

VYKUnicodeString VYKMsgCatalog::BuildMessage(const VYKString& catalogName, const VYKString& messageKey,
                                             const VYKUnicodeString* parameters, int parameterCount,
                                             const VYKUnicodeString& defaultText) {
  const char* text = FindText(catalogName.CastToCharPtr(), messageKey.CastToCharPtr());
  if (!text) return defaultText;
  if (!parameters || parameterCount <= 0) return VYKUnicodeString(text);
  return VYKUnicodeString(Substitute(text, parameters, parameterCount));
}
