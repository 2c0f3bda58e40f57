#pragma once
// The platform's message catalogs: the texts of the user interface, by catalog and key.
#include "VYKString.h"
#include "VYKUnicodeString.h"

class VYKExport VYKMsgCatalog {
 public:
  VYKMsgCatalog() = delete;

  // The message `messageKey` of the catalog `catalogName`, each "/P<i>" in it (i from 1 to
  // `parameterCount`) replaced by parameters[i - 1]; `defaultText` when the catalog or the key
  // is unknown. A null `parameters` counts as none, whatever the count.
  static VYKUnicodeString BuildMessage(const VYKString& catalogName, const VYKString& messageKey,
                                       const VYKUnicodeString* parameters = nullptr, int parameterCount = 0,
                                       const VYKUnicodeString& defaultText = VYKUnicodeString());
};
