#pragma once
// Documents of the older generation opened by the newer one: their data keeps older rules.
#include "VYKBaseUnknown.h"

// S_OK when the component (VYKOmbObjectNavigation::GetComponent) belongs to older-generation
// data opened by the newer generation, S_FALSE when not, E_FAIL for an object that is not a
// component.
VYKExport HRESULT VYKOmbIsGen1INGen2Data(VYKBaseUnknown* component);

// Says whether the component's data is of the older generation (`older` not 0): what the
// document reader records when it opens one. E_FAIL for an object that is not a component.
VYKExport HRESULT VYKOmbSetGen1INGen2Data(VYKBaseUnknown* component, int older);
