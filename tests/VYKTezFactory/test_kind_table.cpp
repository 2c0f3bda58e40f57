// The kind table drives its three users: for every family and index, the private factory's
// kind maker makes the row's type object, the creators' kind stamp writes the row's index and
// that type object, and the row's sub-type test is the one test of the family that answers 1.
// An index without a row gives nothing in all three. The rows are read from the table itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "VYKHUXFactoryProtocol.h"
#include "VYKISpecAttrAccess.h"
#include "VYKKeySetVYKHybridShape.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezKinds.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using factory_test::TypeObjectOf;
using factory_test::TypeOf;
using Protocol = VYKHUXFactoryProtocol;
using SubTypeTest = int (*)(VYKBaseUnknown*, const IID&);

// One interface a kind is handed out as, with everything the table says of that kind.
struct KindRow {
  const char* name;  // the kind interface
  VYKTezKindFamily family;
  std::string familyType;
  int index;
  int indexOfInterface;  // what the creators' stamps take for the interface
  void (*stamp)(const VYKISpecObject_var& feature);
};

// A plain sub-type test, with the family and index it answers 1 to.
struct TestRow {
  const char* name;
  std::string familyType;
  int index;
  SubTypeTest test;
};

// Each kind row, once for each interface it is handed out as.
const std::vector<KindRow>& KindRows() {
  static const std::vector<KindRow> rows = {
#define HUX_KIND_ROW(Family, Index, KindInterface)               \
  {#KindInterface,                                               \
   VYKTezKindFamily::Family,                                     \
   "HUX" #Family,                                                \
   Index,                                                        \
   Protocol::KindIndex<VYKTezKindFamily::Family, KindInterface>, \
   [](const VYKISpecObject_var& feature) { Protocol::Stamp##Family##Kind<KindInterface>(feature); }},
#define HUX_KIND(Family, Index, LateType, SubTypeTest, KindInterface) HUX_KIND_ROW(Family, Index, KindInterface)
#define HUX_KIND_ALSO(Family, Index, KindInterface) HUX_KIND_ROW(Family, Index, KindInterface)
#include "VYKTezKindIndices.def"
#undef HUX_KIND_ROW
  };
  return rows;
}

const std::vector<TestRow>& TestRows() {
  static const std::vector<TestRow> rows = {
#define HUX_KIND(Family, Index, LateType, SubTypeTest, KindInterface) \
  {#SubTypeTest, "HUX" #Family, Index, &SubTypeTest},
#define HUX_KIND_WITHOUT_TYPE_OBJECT(Family, Index, SubTypeTest, KindInterface) \
  {#SubTypeTest, "HUX" #Family, Index, &SubTypeTest},
#include "VYKTezKindIndices.def"
  };
  return rows;
}

// The late type of the row (family, index) as the table spells it, or "" without a row.
std::string LateTypeInTable(VYKTezKindFamily family, int index) {
#define HUX_KIND(Family, Index, LateType, SubTypeTest, KindInterface) \
  if (family == VYKTezKindFamily::Family && index == (Index)) return #LateType;
#include "VYKTezKindIndices.def"
  return "";
}

const Protocol::KindFamily& FamilyOf(VYKTezKindFamily family) {
  switch (family) {
#define HUX_KIND_FAMILY(Family)  \
  case VYKTezKindFamily::Family: \
    return Protocol::Family##s;
#include "VYKTezKindIndices.def"
  }
  throw std::logic_error("a family outside the kind table");
}

std::vector<VYKTezKindFamily> Families() {
  return {
#define HUX_KIND_FAMILY(Family) VYKTezKindFamily::Family,
#include "VYKTezKindIndices.def"
  };
}

struct KindTablePart : factory_test::FactoryPart {
  ~KindTablePart() { doc->Close(); }

  // A new feature of the family's own late type, as the creators instantiate it.
  VYKISpecObject_var FamilyFeature(const std::string& familyType) {
    return VYKTezFactoryUtilities::InstanciateHUXStartUp(VYKUnicodeString(familyType.c_str()), cont);
  }
  VYKISpecObject_var TypeObject(VYKTezKindFamily family, int index) {
    return ((*privateFactory).*FamilyOf(family).makeTypeObject)(index);
  }
};

struct KindTable : hux_test::AuditedTest {};

// The names of the family's sub-type tests that answer 1 on the feature.
std::vector<std::string> AnsweringOne(VYKBaseUnknown* feature, const std::string& familyType) {
  std::vector<std::string> names;
  for (const TestRow& t : TestRows())
    if (t.familyType == familyType && t.test(feature, IID_VYKISpecObject) == 1) names.push_back(t.name);
  return names;
}

std::string TestOf(const std::string& familyType, int index) {
  for (const TestRow& t : TestRows())
    if (t.familyType == familyType && t.index == index) return t.name;
  return "";
}

TEST_F(KindTable, EachKindIsMadeStampedAndAnsweredAsItsRowSays) {
  for (const KindRow& row : KindRows()) {
    SCOPED_TRACE(row.familyType + " " + std::to_string(row.index) + " as " + row.name);
    const std::string lateType = LateTypeInTable(row.family, row.index);
    ASSERT_FALSE(lateType.empty()) << "an interface of a kind without a row";
    EXPECT_EQ(row.indexOfInterface, row.index);

    KindTablePart part;
    VYKISpecObject_var typeObject = part.TypeObject(row.family, row.index);
    ASSERT_TRUE(typeObject) << "the kind maker made nothing";
    EXPECT_EQ(typeObject->GetType().ToStdString(), lateType);

    VYKISpecObject_var feature = part.FamilyFeature(row.familyType);
    ASSERT_TRUE(feature);
    row.stamp(feature);
    EXPECT_EQ(TypeOf(feature), row.index);
    EXPECT_EQ(TypeObjectOf(feature), lateType);

    EXPECT_EQ(AnsweringOne(feature, row.familyType), std::vector<std::string>{TestOf(row.familyType, row.index)});
  }
}

// The point family reaches up to 30; -1, the first index past 30 and every gap in between
// have no row.
TEST_F(KindTable, AnIndexWithoutARowGivesNothingInAllThree) {
  for (VYKTezKindFamily family : Families()) {
    const Protocol::KindFamily& kinds = FamilyOf(family);
    for (int index = -1; index <= 31; ++index) {
      if (!LateTypeInTable(family, index).empty()) continue;
      SCOPED_TRACE(std::string(kinds.lateType) + " " + std::to_string(index));
      KindTablePart part;
      EXPECT_FALSE(part.TypeObject(family, index)) << "the kind maker made something";

      VYKISpecObject_var feature = part.FamilyFeature(kinds.lateType);
      ASSERT_TRUE(feature);
      Protocol::StampKind(kinds, feature, index);
      EXPECT_EQ(TypeOf(feature), index);
      EXPECT_EQ(TypeObjectOf(feature), "(null)");
      EXPECT_TRUE(AnsweringOne(feature, kinds.lateType).empty());
    }
  }
}

// The coordinate translation has no kind maker and no stamp: its kind interface writes "Type"
// itself. Its sub-type test answers 1 to that index alone.
struct UnmadeRow {
  const char* name;
  std::string familyType;
  VYKISpecAttrKey** typeSlot;
  int index;
  SubTypeTest test;
};

TEST_F(KindTable, AKindWithoutTypeObjectIsAnsweredFromTheTypeItsInterfaceWrites) {
  const std::vector<UnmadeRow> rows = {
#define HUX_KIND_WITHOUT_TYPE_OBJECT(Family, Index, SubTypeTest, KindInterface) \
  {#SubTypeTest, "HUX" #Family, &VYKKeySetVYKHybridShape::_keyHUX##Family##Type, Index, &SubTypeTest},
#include "VYKTezKindIndices.def"
  };
  ASSERT_EQ(rows.size(), 1u);
  for (const UnmadeRow& row : rows) {
    for (int index = -1; index <= 31; ++index) {
      SCOPED_TRACE(std::string(row.name) + " on " + std::to_string(index));
      KindTablePart part;
      VYKISpecObject_var feature = part.FamilyFeature(row.familyType);
      ASSERT_TRUE(feature);
      VYKISpecAttrAccess_var access(feature);
      access->SetInteger(VYKKeySetVYKHybridShape::GetCatalogKey(row.typeSlot, "VYKHybridShape", row.familyType.c_str(),
                                                                "Type", access),
                         index, 0);
      EXPECT_EQ(row.test(feature, IID_VYKISpecObject), index == row.index ? 1 : 0);
    }
  }
}

// The explicit line's index is also the explicit axis's: one kind, two interfaces.
TEST(KindTableRows, TheExplicitLineAndTheExplicitAxisShareIndex30) {
  EXPECT_EQ((Protocol::KindIndex<VYKTezKindFamily::Line, VYKIHUXLine>), 30);
  EXPECT_EQ((Protocol::KindIndex<VYKTezKindFamily::Line, VYKIHUXAxisExplicit>), 30);
  EXPECT_EQ((Protocol::KindIndex<VYKTezKindFamily::Point, VYKINukParm>), 29);
  EXPECT_EQ(TestRows().size(), 47u) << "every plain sub-type test has its row";
}

}  // namespace
