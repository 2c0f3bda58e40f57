#include "VYKMsgCatalog.h"

#include <cstring>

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

}  // namespace

VYKUnicodeString VYKMsgCatalog::BuildMessage(const VYKString& catalogName, const VYKString& messageKey,
                                             const VYKUnicodeString*, int, const VYKUnicodeString& defaultText) {
  const char* text = FindText(catalogName.CastToCharPtr(), messageKey.CastToCharPtr());
  return text ? VYKUnicodeString(text) : defaultText;
}
