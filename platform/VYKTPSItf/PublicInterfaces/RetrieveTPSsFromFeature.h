#pragma once
// The annotations (tolerances, notes) that a feature carries, as the feature tree shows them.
#include "VYKListVal.h"

// Appends the annotations of `feature` to *list, in the order they were given. Adds nothing
// when `list` is null or points to no list; S_OK in every case.
//
// Stand-in: a feature's annotations are its own spec-object attributes "TPSAnnotation.1",
// "TPSAnnotation.2", ... (the testing support gives them).
VYKExport HRESULT RetrieveTPSsFromFeature(VYKBaseUnknown* feature, VYKListValVYKBaseUnknown_var** list);
