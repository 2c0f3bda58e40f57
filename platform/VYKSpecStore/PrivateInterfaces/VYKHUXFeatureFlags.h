#pragma once
// Integer flags that a kind keeps on the feature in an attribute of its own, added on the
// first write: what the readers and writers of the kind interfaces share.
#include <string>

#include "VYKBaseUnknown.h"

namespace vykflags {

// The flag's value in `value` (0 while unwritten) and S_OK; E_FAIL for an object that is not
// a feature.
VYKExport HRESULT Read(VYKBaseUnknown* feature, const char* attribute, int& value);
// Journaled `operation` (the feature; value), then stored; a failure status the fault plan
// holds for the call is answered with nothing stored.
VYKExport HRESULT Write(VYKBaseUnknown* feature, const char* operation, const char* attribute, int value);

}  // namespace vykflags
