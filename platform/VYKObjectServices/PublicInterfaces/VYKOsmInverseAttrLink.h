#pragma once
// The other side of feature attributes: which attributes of which features point to a feature,
// and taking a feature out of a list attribute. Both work on the features of the feature's own
// container.
#include <vector>

#include "VYKISpecAttrAccess.h"
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"

// One attribute value that points to the feature: the feature that holds the attribute (its
// owner), the attribute's key, and the position of the value (0 for a single value, 1 to the
// list's size in a list).
struct VYKSpecAttrLink {
  VYKISpecObject_var owner;
  VYKISpecAttrKey_var key;
  int position = 0;
};

// The links to `feature`, in the order of the container's features, then of their attributes,
// then of the values. With `interfaceName` not empty, only owners that answer the interface of
// that name count; with `attributeName` not empty, only attributes of that name. Empty for a null
// feature or one outside a container. Journaled ("VYKOsmInverseAttrLink").
VYKExport std::vector<VYKSpecAttrLink> VYKOsmInverseAttrLink(VYKISpecObject* feature, const char* interfaceName,
                                                             const char* attributeName);

// Takes every occurrence of `value` out of the list attribute `key` of the feature `access`
// belongs to, keeping the others in their order. S_OK when one was taken out, S_FALSE when the
// list did not hold it, E_FAIL for a null argument, an attribute the feature does not have or one
// that is not a list of features. Journaled ("VYKOsmRemoveSpecObject").
VYKExport HRESULT VYKOsmRemoveSpecObject(VYKISpecAttrAccess* access, VYKISpecAttrKey* key, VYKISpecObject* value);
