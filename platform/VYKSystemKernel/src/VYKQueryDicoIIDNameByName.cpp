/*
 * Copies out the identifier of a named interface, leaving `iid` untouched when none is found.
 */
#include "VYKQueryDicoIIDNameByName.h"

#include "VYKInterfaceLookup.h"

HRESULT QueryDicoIIDNameByName(const char* interfaceName, IID& iid) {
  const IID* found = interfaceName ? VYKFindInterfaceId(interfaceName) : nullptr;
  if (!found) return E_FAIL;
  iid = *found;
  return S_OK;
}
