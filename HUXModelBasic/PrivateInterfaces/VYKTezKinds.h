#pragma once
// The kinds of the sub-typed families as the library's code reads them, all expanded from the
// one table VYKTezKindIndices.def: the families, the index of each kind interface, and the late
// type of each index's type object.
#include "VYKTezNameConstants.h"

// The families that keep "Type" and "TypeObject" and have a kind maker.
enum class VYKTezKindFamily {
#define HUX_KIND_FAMILY(Family) Family,
#include "VYKTezKindIndices.def"
};

// VYKTezKindIndex<Family, KindInterface>::value is the index of the family's kind that is handed
// out as KindInterface. There is none for an interface the table does not give the family, so
// a kind outside the table does not compile.
template <VYKTezKindFamily Family, class KindInterface>
struct VYKTezKindIndex;

#define HUX_KIND_INDEX(Family, Index, KindInterface)                \
  class KindInterface;                                              \
  template <>                                                       \
  struct VYKTezKindIndex<VYKTezKindFamily::Family, KindInterface> { \
    static constexpr int value = Index;                             \
  };
#define HUX_KIND(Family, Index, LateType, SubTypeTest, KindInterface) HUX_KIND_INDEX(Family, Index, KindInterface)
#define HUX_KIND_ALSO(Family, Index, KindInterface) HUX_KIND_INDEX(Family, Index, KindInterface)
#include "VYKTezKindIndices.def"
#undef HUX_KIND_INDEX

// The late type whose start-up is the type object of the family's kind `index`; null for an
// index without a row, which gives no type object.
inline const char* VYKTezKindLateType(VYKTezKindFamily family, int index) {
#define HUX_KIND(Family, Index, LateType, SubTypeTest, KindInterface) \
  if (family == VYKTezKindFamily::Family && index == (Index)) return char##LateType;
#include "VYKTezKindIndices.def"
  return nullptr;
}
