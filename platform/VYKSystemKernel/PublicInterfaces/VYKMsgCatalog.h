#pragma once
// The platform's message catalogs: texts by catalog and key, with parameters.
#include "VYKUnicodeString.h"

class VYKExport VYKMsgCatalog {
 public:
  VYKMsgCatalog() = delete;
  // The text of `key` in `catalog`, its "/p1" ... "/pN" replaced by the `count` parameters;
  // `defaultText` when the catalog has no such key (the empty text for null).
  static VYKUnicodeString BuildMessage(const char* catalog, const char* key, const VYKUnicodeString* parameters,
                                       int count, const char* defaultText, int flags = 0);
};
