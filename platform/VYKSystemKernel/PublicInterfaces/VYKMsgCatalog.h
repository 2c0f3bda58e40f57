#pragma once
// The platform's message catalogs: the texts of the user interface, by catalog and key.
#include "VYKString.h"
#include "VYKUnicodeString.h"

class VYKExport VYKMsgCatalog {
 public:
  VYKMsgCatalog() = delete;

  // The message `messageKey` of the catalog `catalogName`; `defaultText` when the catalog or
  // the key is unknown. The stand-in's messages have no places for parameters: `parameters`
  // (`parameterCount` of them) are accepted and change nothing.
  static VYKUnicodeString BuildMessage(const VYKString& catalogName, const VYKString& messageKey,
                                       const VYKUnicodeString* parameters = nullptr, int parameterCount = 0,
                                       const VYKUnicodeString& defaultText = VYKUnicodeString());
};
