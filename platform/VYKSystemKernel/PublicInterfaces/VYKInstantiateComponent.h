#pragma once
// Components the platform makes by name: a new object of the component, asked for an interface.
#include "VYKBaseUnknown.h"

// A new reference to the interface `iid` of a new object of the component `componentName` in
// `out`, and S_OK; null and E_FAIL for an unknown component or one that does not answer the
// interface. Journaled "VYKInstantiateComponent" (; name).
VYKExport HRESULT VYKInstantiateComponent(const char* componentName, const IID& iid, void** out);

// What a library gives for each component it makes.
using VYKComponentMaker = VYKBaseUnknown* (*)();
// Enters the component for good; a later entry of the same name replaces it.
VYKExport void VYKRegisterComponent(const char* componentName, VYKComponentMaker maker);
