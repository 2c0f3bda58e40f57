// The sub-type tests that read a feature's own attributes and type name: the plain tests of
// the sub-typed families, the knowledge-parameter tests and the datum test.
#include "VYKTezSubTypeTests.h"

#include <cstddef>

#include "VYKError.h"
#include "VYKIMechanicalImportInternal.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecObject.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTezNameConstants.h"

namespace {

constexpr const char* kCatalogName = "VYKHybridShape";

// The object's integer "Type" under the family's key; -1 when the object is null, has no
// attribute access or no value there. Only the access query is guarded: an error of the key
// resolution or of the reads belongs to the caller.
int ReadKindIndex(VYKBaseUnknown* object, VYKISpecAttrKey** slot, const char* family) {
  int value = -1;
  if (!object) return value;
  VYKISpecAttrAccess_var access;
  VYKTry {
    void* out = nullptr;
    if (SUCCEEDED(object->GetImpl()->QueryInterface(IID_VYKISpecAttrAccess, &out)))
      access = VYKISpecAttrAccess_var::Adopt(static_cast<VYKISpecAttrAccess*>(out));
  }
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  if (!access) return value;
  VYKISpecAttrKey* key = VYKKeySetVYKHybridShape::GetCatalogKey(slot, kCatalogName, family, "Type", access);
  // No key means the main catalog was never read in this process: nothing can carry "Type".
  if (key && access->IsValuated(key)) value = access->GetInteger(key, 0);
  return value;
}

// The first two steps of the knowledge-parameter tests: an imported feature, or a feature whose
// exact late type is not the family's, cannot stand as a parameter of that family.
bool RuledOutAsParameter(VYKBaseUnknown* object, const char* family) {
  if (VYKIMechanicalImportInternal_var(object)) return true;
  VYKISpecObject_var feature(object);
  return feature && !(feature->GetType() == family);
}

constexpr std::size_t kPlainTestCount = 0
#define HUX_SUBTYPE_TEST(Function, Family, Value) +1
#include "VYKTezSubTypeTests.def"
    ;
static_assert(kPlainTestCount == 47, "the sub-typed families export 47 plain tests");

}  // namespace

extern "C" {

#define HUX_SUBTYPE_TEST(Function, Family, Value)                                                           \
  int Function(VYKBaseUnknown* object, const IID&) {                                                        \
    return ReadKindIndex(object, &VYKKeySetVYKHybridShape::_key##Family##Type, #Family) == (Value) ? 1 : 0; \
  }
#include "VYKTezSubTypeTests.def"

int VYKTezIsAParameterCircle(VYKBaseUnknown* object, const IID& iid) {
  if (RuledOutAsParameter(object, charHUXCircle)) return 0;
  return VYKTezIsAnExplicitCircle(object, iid);
}
int VYKTezIsYLOCircle(VYKBaseUnknown* object, const IID& iid) __attribute__((alias("VYKTezIsAParameterCircle")));

int VYKTezIsAYLOLine(VYKBaseUnknown* object, const IID& iid) {
  if (RuledOutAsParameter(object, charHUXLine)) return 0;
  return VYKTezIsAnExplicitLine(object, iid);
}

int VYKTezIsAYLOPlane(VYKBaseUnknown* object, const IID& iid) {
  if (RuledOutAsParameter(object, charHUXPlane)) return 0;
  if (!VYKTezIsAnExplicitPlane(object, iid)) return 0;
  // A plane marked "NO_MODIFY" keeps its own geometry: the mark alone counts, not its value.
  VYKISpecAttrAccess_var access(object);
  if (access) {
    if (VYKISpecAttrKey_var mark = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("NO_MODIFY"))) return 0;
  }
  return 1;
}
int VYKTezIsPlnParameter(VYKBaseUnknown* object, const IID& iid) __attribute__((alias("VYKTezIsAYLOPlane")));

int VYKTezIsYLOPoint(VYKBaseUnknown* object, const IID& iid) {
  // A point made as a knowledge parameter stands as one even when imported.
  if (VYKTezIsANUKPoint(object, iid)) return 1;
  if (RuledOutAsParameter(object, charHUXPoint)) return 0;
  return VYKTezIsAnExplicitPoint(object, iid);
}

int VYKTezIsAYLODatum(VYKBaseUnknown* object) {
  if (VYKIMechanicalImportInternal_var(object)) return 0;
  if (!object) return 1;
  // The type name is read through the feature pointer unchecked: an object that is no feature
  // gets the platform's null-pointer error, which reaches the caller.
  VYKISpecObject_var feature(object);
  VYKUnicodeString type = feature->GetType();
  return type == charHUXZeroDim || type == charHUXMonoDim || type == charHUXBiDim || type == charHUXTriDim ? 1 : 0;
}

}  // extern "C"
