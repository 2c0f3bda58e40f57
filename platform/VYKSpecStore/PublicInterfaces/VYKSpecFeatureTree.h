#pragma once
// The feature tree as the spec store keeps it: the pseudo late type that ends every feature's
// late-type chain, and the removal of a feature.
#include "VYKISpecObject.h"

// What the platform gives every feature by default is registered on this type; any
// registration on one of the feature's own types is nearer and beats it.
inline constexpr const char* VYKSpecObjectLateType = "VYKSpecObject";

// Removes the feature from the store: out of its father's aggregating attribute, then out of
// its container, together with the features it aggregates. A removed feature lives on only
// while a client holds it, without values, father or container. E_FAIL for a null feature or
// one that is not in a container (already removed, or its document closed).
VYKExport HRESULT VYKSpecRemoveFeature(VYKISpecObject* feature);
