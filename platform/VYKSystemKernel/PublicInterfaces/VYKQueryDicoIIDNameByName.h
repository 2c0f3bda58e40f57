#pragma once
// The class dictionary's look-up of an interface identifier by the interface's name.
#include "VYKTypes.h"

// S_OK with the identifier in `iid` when an interface of that name is known (its metaclass was
// made); E_FAIL, with `iid` left as it was, otherwise.
VYKExport HRESULT QueryDicoIIDNameByName(const char* interfaceName, IID& iid);
