// Feature type, visual-graph fields and copy behaviour: the registrations of the three
// extensions, the fields 24 and 16 of "VisuGraph" (and how they live beside the datum mark),
// "FeatureType" with its cache reset and up-to-date mark, the copy-node mode with its default
// from the software configuration and the older-generation rule, and the generative copy.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKHUXCopyNodeExt.h"
#include "VYKHUXFeatureTypeExt.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIMmiGenerCopyBehavior.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISurfacicCopyNode.h"
#include "VYKMetaClass.h"
#include "VYKMfAlgoConfigServices.h"
#include "VYKMmrCacheInputDescriptionAdaptor.h"
#include "VYKOmbIsGen1INGen2Data.h"
#include "VYKOmbObjectNavigation.h"
#include "VYKShapeTopoModifs.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezGenerCopyBehaviorHUXTransfo.h"
#include "mecmod_test_support.h"

namespace {

// The stem of this name is repeated after "catalog" on the first line of the text that Part
// passes, so the two change together.
constexpr const char* kKinds = "TestFeatureTypeKinds.feat";

// A feature kind whose input description keeps a cache, as the feature modeler's caching
// descriptions do: one transformation, one point.
class CachedDescription : public VYKMmrCacheInputDescriptionAdaptor {
  VYKDeclareClass;
};
// The macro names one late type, "TestCachedTranslate"; the second is attached in
// CachedDescriptionMeta.
VYKImplementClass(CachedDescription, 2, VYKMmrCacheInputDescriptionAdaptor, "TestCachedTranslate", "Tests")
VYKMetaClass* CachedDescriptionMeta() {
  VYKMetaClass* meta = CachedDescription::MetaObject();
  // Adds "TestCachedPoint" as a second late type, so that one class serves a transformation and a
  // feature that is not one. The cache reset is tested on both.
  meta->SetExtensionOf("TestCachedPoint");
  return meta;
}
VYKBaseUnknown* CreateCachedDescription(VYKBaseUnknown* extended, const IID& iid) {
  // The lambda captures nothing and makes the new description; ToCreateBOA receives it together
  // with the extended object and the requested interface.
  return ToCreateBOA(extended, nullptr, CachedDescription::MetaObject(), iid,
                     []() -> VYKBaseUnknown* { return new CachedDescription; });
}
// A namespace-scope object, constructed during static initialisation. Its first argument calls
// CachedDescriptionMeta(), so the second late type is in place before the constructor registers
// the class for VYKIInputDescription.
VYKFillDictionary g_cachedDescription(CachedDescriptionMeta(), VYKIInputDescription::MetaObject(),
                                      CreateCachedDescription);

// The document the tests build their features in. Its two extra kinds derive from HUXTranslate and
// HUXPoint, so they answer VYKIHUXFeatureType through their base types while carrying the caching
// description registered above.
struct Part : mecmod_test::KindsPart {
  Part()
      : KindsPart(kKinds,
                  "catalog TestFeatureTypeKinds\nuses VYKHybridShape.feat\n"
                  "type TestCachedTranslate : HUXTranslate\ntype TestCachedPoint : HUXPoint\n"
                  "startup TestCachedTranslate\nstartup TestCachedPoint\n") {}
  // The older-generation flag is set on this component rather than on a feature. The handle is
  // built with Adopt, not by plain conversion from the returned pointer.
  VYKBaseUnknown_var Component() { return VYKBaseUnknown_var::Adopt(VYKOmbObjectNavigation(cont).GetComponent()); }
};

using hux_test::Key;
// Takes an unsigned value so that cases can spell patterns with the top bit set, such as
// 0xAFABCDEF; the cast to int keeps the bits. It writes through the same interface the journal
// records, so tests seed their values before they create a Journal.
void SetInt(VYKISpecObject* feature, const char* attribute, std::uint32_t value) {
  VYKISpecAttrAccess_var(feature)->SetInteger(Key(feature, attribute), static_cast<int>(value), 0);
}
// Casts back to unsigned, so a stored negative int compares equal to the hexadecimal pattern it
// was seeded from.
std::uint32_t GetInt(VYKISpecObject* feature, const char* attribute) {
  return static_cast<std::uint32_t>(VYKISpecAttrAccess_var(feature)->GetInteger(Key(feature, attribute), 0));
}
// Builds the line the journal is expected to hold for one write. The value is printed as a signed
// int: 0xFFF0FFFF appears as -983041, not as 4293984255.
std::string Written(const std::string& feature, const char* attribute, std::uint32_t value) {
  return "VYKISpecAttrAccess::SetInteger(" + feature + "; " + attribute + ", " +
         std::to_string(static_cast<int>(value)) + ", 0)";
}

// Tests that create documents use this fixture for its audit of remaining objects. Parts and
// handles are therefore locals of the test body: they are gone before the fixture is torn down.
struct FeatureType : hux_test::AuditedTest {
  const char* LeakNote() const override { return "platform objects left after the documents went"; }
};

TEST(FeatureTypeRegistrations, EachClassIsRegisteredOnceForItsLateTypeAndInterface) {
  // One row per extension: the class, the interface it implements, the late type it extends and
  // the creation function expected in the dictionary.
  struct Row {
    const char* className;
    const char* interfaceName;
    const char* lateType;
    VYKCreateFunction create;
  };
  const Row rows[] = {
      {"VYKHUXFeatureTypeExt", "VYKIHUXFeatureType", "HUXGeom", CreateBOAVYKIHUXFeatureTypeVYKHUXFeatureTypeExt},
      {"VYKHUXCopyNodeExt", "VYKISurfacicCopyNode", "HUXTransfo", CreateBOAVYKISurfacicCopyNodeVYKHUXCopyNodeExt},
      {"VYKTezGenerCopyBehaviorHUXTransfo", "VYKIMmiGenerCopyBehavior", "HUXTransfo",
       CreateBOAVYKIMmiGenerCopyBehaviorVYKTezGenerCopyBehaviorHUXTransfo},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    VYKMetaClass* meta = hux_test::ExpectRegisteredOnce(row.className, row.lateType, row.interfaceName, row.create);
    // The metaclass is dereferenced from here on, so a null must end the test. An ASSERT leaves
    // the whole test function, and the remaining rows are then not checked.
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetClassKind(), 4);
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), row.interfaceName) << "the base metaclass is the interface's";
    // Compares the whole list, so a second late type, such as the one CachedDescription has, would
    // fail here.
    EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{row.lateType});
    EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
    EXPECT_GT(meta->GetInstanceSize(), 0u);
  }
}

// The extensions are registered for HUXGeom and HUXTransfo, while the features made here are a
// HUXPoint and a HUXTranslate. The answers thus depend on the lookup following the derivation of
// late types.
TEST_F(FeatureType, FeaturesAnswerTheInterfacesOfTheirLateType) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  VYKIHUXFeatureType_var pointType(point);
  ASSERT_TRUE(pointType);
  EXPECT_STREQ(pointType->IsA(), "VYKHUXFeatureTypeExt");
  // The extension reports the implementation of the feature it extends, not itself, so both
  // interfaces lead to the same object.
  EXPECT_EQ(pointType->GetImpl(), point->GetImpl());
  // Converting to a handle asks the feature for the interface; an empty handle means that it does
  // not answer.
  EXPECT_FALSE(VYKISurfacicCopyNode_var(point)) << "not a transformation";
  EXPECT_FALSE(VYKIMmiGenerCopyBehavior_var(point));

  VYKISurfacicCopyNode_var copyNode(translate);
  VYKIMmiGenerCopyBehavior_var copy(translate);
  ASSERT_TRUE(copyNode && copy && VYKIHUXFeatureType_var(translate));
  EXPECT_STREQ(copyNode->IsA(), "VYKHUXCopyNodeExt");
  EXPECT_STREQ(copy->IsA(), "VYKTezGenerCopyBehaviorHUXTransfo");
  EXPECT_TRUE(copy->IsAKindOf("VYKIMmiGenerCopyBehavior"));
}

// Setters: an unvalued "VisuGraph" is first given 1, then the field is replaced in the value
// and written, even when nothing changes. Field 24 takes the low 4 bits of the absolute value
// (-2 stores 2, -3 stores 3, 17 stores 1); field 16 takes the low 4 bits of a value below 8 and 0
// for 8 or more (-1 stores 15). INT_MIN has the absolute value 2^31, whose low bits are 0: it
// must store 0 without an overflow on the way.
TEST_F(FeatureType, VisuGraphFieldSettersReplaceOnlyTheirFourBits) {
  // A row with valued false leaves the attribute unset and ignores "before". "after" is the
  // complete stored value, so a change outside the four bits also fails.
  struct Case {
    const char* what;
    bool valued;
    std::uint32_t before;
    int field;  // 24 or 16
    int value;
    std::uint32_t after;
  };
  // Field 24 is bits 24 to 27 and field 16 is bits 16 to 19. Setting field 24 of 0xAFABCDEF to -2
  // clears 0x0F000000, leaving 0xA0ABCDEF, then puts in 2 << 24, giving 0xA2ABCDEF. For -17 the
  // absolute value is 0x11, whose low four bits are 1. Field 16 takes no absolute value: -8 ends
  // in the bits 1000 and stores 8.
  const Case cases[] = {
      {"field 16 on an unvalued attribute", false, 0, 16, 5, 0x00050001u},
      {"field 24 on an unvalued attribute", false, 0, 24, 9, 0x09000001u},
      {"field 24, -2 over 15 stores 2", true, 0xAFABCDEFu, 24, -2, 0xA2ABCDEFu},
      {"field 24, -3 stores 3", true, 0x00000000u, 24, -3, 0x03000000u},
      {"field 24, 3", true, 0xAFABCDEFu, 24, 3, 0xA3ABCDEFu},
      {"field 24, 15", true, 0x00000000u, 24, 15, 0x0F000000u},
      {"field 24, 17 stores 1", true, 0x00000000u, 24, 17, 0x01000000u},
      {"field 24, -17 stores 1", true, 0x00000000u, 24, -17, 0x01000000u},
      {"field 24, INT_MAX stores 15", true, 0x00000000u, 24, INT_MAX, 0x0F000000u},
      {"field 24, INT_MIN stores 0", true, 0xFFFFFFFFu, 24, INT_MIN, 0xF0FFFFFFu},
      {"field 24, INT_MIN + 1 stores 15", true, 0x00000000u, 24, INT_MIN + 1, 0x0F000000u},
      {"field 24, 0 over all ones", true, 0xFFFFFFFFu, 24, 0, 0xF0FFFFFFu},
      {"field 16, 7", true, 0xFFF0FFFFu, 16, 7, 0xFFF7FFFFu},
      {"field 16, 2 over all ones", true, 0xFFFFFFFFu, 16, 2, 0xFFF2FFFFu},
      {"field 16, 8 stores 0", true, 0x00050000u, 16, 8, 0x00000000u},
      {"field 16, 100 stores 0", true, 0x20050000u, 16, 100, 0x20000000u},
      {"field 16, INT_MAX stores 0", true, 0x20050000u, 16, INT_MAX, 0x20000000u},
      {"field 16, -1 stores 15", true, 0x000A0000u, 16, -1, 0x000F0000u},
      {"field 16, -8 stores 8", true, 0x00000000u, 16, -8, 0x00080000u},
      {"field 16, INT_MIN stores 0", true, 0xFFFFFFFFu, 16, INT_MIN, 0xFFF0FFFFu},
      {"field 16, the value already there", true, 0x12345678u, 16, 4, 0x12345678u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each case keeps the unvalued cases unvalued and the feature's name at
    // "HUXPoint.1", which the expected journal lines rely on.
    Part part;
    VYKISpecObject_var point = part.Make("HUXPoint");
    if (c.valued) SetInt(point, "VisuGraph", c.before);
    VYKIHUXFeatureType_var type(point);
    // Started after the seeding, so the journal holds the setter's own writes and not the one made
    // by SetInt.
    vyktest::Journal journal;
    HRESULT hr = c.field == 24 ? type->SetVisuGraphField24(c.value) : type->SetVisuGraphField16(c.value);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(GetInt(point, "VisuGraph"), c.after);
    std::vector<std::string> expected;
    // On an unvalued attribute two writes are expected, in this order: 1, then the combined value.
    // Field 16 set to 5 gives 1 and then 0x00050001.
    if (!c.valued) expected.push_back(Written("HUXPoint.1", "VisuGraph", 1));
    expected.push_back(Written("HUXPoint.1", "VisuGraph", c.after));
    EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::Set"), expected);
  }
}

TEST_F(FeatureType, VisuGraphFieldGettersAnswerTheirFourBits) {
  struct Case {
    bool valued;
    std::uint32_t value;
    int field24, field16;
  };
  // In 0xA5B6C7D8 the second hexadecimal digit, 5, is field 24 and the fourth, 6, is field 16. The
  // last two rows are complementary masks: 0x0F0F0000 sets just the two fields, 0xF0F0FFFF
  // everything but them, so a wrong shift or mask shows up. An unvalued attribute reads as 0 in
  // both fields.
  const Case cases[] = {
      {false, 0, 0, 0},
      {true, 0x00000000u, 0, 0},
      {true, 0xA5B6C7D8u, 5, 6},
      {true, 0xFFFFFFFFu, 15, 15},
      {true, 0x0F0F0000u, 15, 15},
      {true, 0xF0F0FFFFu, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Part part;
    VYKISpecObject_var point = part.Make("HUXPoint");
    if (c.valued) SetInt(point, "VisuGraph", c.value);
    VYKIHUXFeatureType_var type(point);
    EXPECT_EQ(type->GetVisuGraphField24(), c.field24);
    EXPECT_EQ(type->GetVisuGraphField16(), c.field16);
  }
}

TEST_F(FeatureType, WithoutAttributeAccessFieldsReadZeroAndSettersWriteNothing) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  // Both attributes are seeded with non-zero contents, so the zeros expected below cannot come
  // from what is stored.
  SetInt(point, "VisuGraph", 0x0F0F0000u);
  SetInt(point, "FeatureType", 4);
  // Taken before the refusal is planned; the calls below go through a handle that already exists,
  // and the refusal meets the extension's own request for attribute access.
  VYKIHUXFeatureType_var type(point);
  vyktest::FaultPlan plan;
  plan.Refuse(point, "VYKISpecAttrAccess");
  vyktest::Journal journal;
  EXPECT_EQ(type->GetVisuGraphField24(), 0);
  EXPECT_EQ(type->GetVisuGraphField16(), 0);
  // The two field setters report S_OK although nothing is written, whereas SetFeatureType below
  // reports E_FAIL. A caller cannot tell from a field setter's result that the value was stored.
  EXPECT_EQ(type->SetVisuGraphField24(3), S_OK);
  EXPECT_EQ(type->SetVisuGraphField16(2), S_OK);
  // 99 is none of the expected answers, so the 0 below proves that the output argument was
  // written.
  int featureType = 99;
  EXPECT_EQ(type->GetFeatureType(featureType), S_OK);
  EXPECT_EQ(featureType, 0);
  EXPECT_EQ(type->SetFeatureType(7), E_FAIL);
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty());
}

// The datum mark (top field) and fields 24 and 16 are written by different owners; none of
// them may disturb the others, in either order.
TEST_F(FeatureType, VisuGraphFieldsAndTheDatumMarkKeepEachOthersBits) {
  Part part;
  {
    VYKISpecObject_var point = part.Make("HUXPoint");
    VYKIHUXFeatureType_var type(point);
    ASSERT_EQ(VYKTezDatumServices::SetDatum(point, 1), S_OK);
    // SetDatum on an unvalued attribute stores just its own top field, without the initial 1 that
    // the field setters write. The attribute is valued afterwards, so the next value ends in 0000
    // and not in 0001.
    EXPECT_EQ(GetInt(point, "VisuGraph"), 0x20000000u);
    type->SetVisuGraphField24(9);
    type->SetVisuGraphField16(2);
    EXPECT_EQ(GetInt(point, "VisuGraph"), 0x29020000u);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), 1);
    ASSERT_EQ(VYKTezDatumServices::SetDatum(point, 0), S_OK);
    // Clearing the mark stores 1 in the top field instead of emptying it: 0x29020000 becomes
    // 0x19020000, and the digits 9 and 2 of the other fields stay.
    EXPECT_EQ(GetInt(point, "VisuGraph"), 0x19020000u);
    EXPECT_EQ(type->GetVisuGraphField24(), 9);
    EXPECT_EQ(type->GetVisuGraphField16(), 2);
    EXPECT_EQ(VYKTezDatumServices::IsADatum(point, 0), 0);
  }
  {
    VYKISpecObject_var line = part.Make("HUXLine");
    VYKIHUXFeatureType_var type(line);
    // The opposite order: the first field setter finds the attribute unvalued and leaves 1 in the
    // lowest bit. After both setters the value is 0x0C020001, whose top field is 0, which
    // ReadDatumInfo answers as -1.
    type->SetVisuGraphField16(2);
    type->SetVisuGraphField24(12);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), -1) << "fields 24 and 16 leave the datum mark unstored";
    ASSERT_EQ(VYKTezDatumServices::SetDatum(line, 1), S_OK);
    EXPECT_EQ(GetInt(line, "VisuGraph"), 0x2C020001u);
    type->SetVisuGraphField24(0);
    type->SetVisuGraphField16(0);
    // Zeroing both fields leaves the datum mark and the initial 1 in place; the attribute does not
    // return to its unvalued state.
    EXPECT_EQ(GetInt(line, "VisuGraph"), 0x20000001u);
    EXPECT_EQ(VYKTezDatumServices::IsADatum(line, 0), 1);
  }
}

TEST_F(FeatureType, GetFeatureTypeReadsTheStoredTypeOrZero) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKIHUXFeatureType_var type(point);
  // A start value other than 0 shows that an unvalued attribute sets the argument rather than
  // leaving it alone.
  int value = 42;
  EXPECT_EQ(type->GetFeatureType(value), S_OK);
  EXPECT_EQ(value, 0) << "unvalued";
  SetInt(point, "FeatureType", 7);
  EXPECT_EQ(type->GetFeatureType(value), S_OK);
  EXPECT_EQ(value, 7);
}

// A transformation whose type changes must be rebuilt; 0 and 1 count as the same type. The
// argument itself is stored, unless it is stored already.
TEST_F(FeatureType, SetFeatureTypeMarksAChangedTransformationAndWritesOnlyANewValue) {
  // "marksOutOfDate" and "writes" are independent: the first depends on the kind of feature and on
  // 0 and 1 counting as one type, the second on whether exactly this value is stored already.
  struct Case {
    const char* type;
    bool valued;
    int stored;
    int value;
    bool marksOutOfDate;
    bool writes;
  };
  // An unvalued attribute counts as type 0: setting 0 or 1 marks nothing, yet the value is written
  // because none was stored. From 1 to 0 the type is the same but the number differs, so it is
  // written without a mark. From 3 to 0 both happen. The point going from 1 to 3 is written and
  // not marked, since it is not a transformation.
  const Case cases[] = {
      {"HUXTranslate", false, 0, 0, false, true}, {"HUXTranslate", false, 0, 1, false, true},
      {"HUXTranslate", false, 0, 3, true, true},  {"HUXTranslate", true, 0, 1, false, true},
      {"HUXTranslate", true, 1, 0, false, true},  {"HUXTranslate", true, 1, 1, false, false},
      {"HUXTranslate", true, 1, 3, true, true},   {"HUXTranslate", true, 3, 3, false, false},
      {"HUXTranslate", true, 3, 0, true, true},   {"HUXRotate", true, 2, 5, true, true},
      {"HUXPoint", true, 1, 3, false, true},      {"HUXPoint", true, 3, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.valued ? " storing " + std::to_string(c.stored) : " unvalued") + ", set " +
                 std::to_string(c.value));
    Part part;
    VYKISpecObject_var feature = part.Make(c.type);
    const std::string name = feature->GetName().ToStdString();
    if (c.valued) SetInt(feature, "FeatureType", c.stored);
    vyktest::Journal journal;
    EXPECT_EQ(VYKIHUXFeatureType_var(feature)->SetFeatureType(c.value), S_OK);
    std::vector<std::string> expected;
    if (c.marksOutOfDate) expected.push_back("VYKISpecObject::SetUpToDate(" + name + "; 0)");
    if (c.writes) expected.push_back(Written(name, "FeatureType", c.value));
    std::vector<std::string> seen;
    // Gathers the marks and the attribute writes in one list in call order, so the comparison also
    // checks that the feature is marked before the new type is written. The rfind from position 0
    // is a prefix test.
    for (const auto& call : journal.Calls())
      if (call.operation == "VYKISpecObject::SetUpToDate" || call.operation.rfind("VYKISpecAttrAccess::Set", 0) == 0)
        seen.push_back(call.ToString());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(feature->IsUpToDate(), c.marksOutOfDate ? 0 : 1);
    // Holds for the rows without a write too, because there the stored value equals the argument.
    EXPECT_EQ(GetInt(feature, "FeatureType"), static_cast<std::uint32_t>(c.value));
  }
}

TEST_F(FeatureType, SetFeatureTypeOfATransformationWithoutAttributeAccessStillMarksIt) {
  Part part;
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  VYKIHUXFeatureType_var type(translate);
  vyktest::FaultPlan plan;
  plan.Refuse(translate, "VYKISpecAttrAccess");
  vyktest::Journal journal;
  // The call fails for want of attribute access, but the mark is set first and remains. E_FAIL
  // therefore does not mean that the feature is unchanged.
  EXPECT_EQ(type->SetFeatureType(3), E_FAIL);
  EXPECT_EQ(journal.Lines("VYKISpecObject::SetUpToDate"),
            std::vector<std::string>{"VYKISpecObject::SetUpToDate(HUXTranslate.1; 0)"})
      << "no access reads as type 0, which differs from 3";
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty());
}

// Every call drops a caching input description's cache, first, written or not; other
// descriptions are left alone. A plain "HUXTranslate" has the library's default description of
// geometric features, which keeps no cache: it answers, and nothing is reset.
TEST_F(FeatureType, SetFeatureTypeResetsACachingInputDescription) {
  struct Case {
    const char* type;
    bool cached;
  };
  const Case cases[] = {{"TestCachedTranslate", true}, {"TestCachedPoint", true}, {"HUXTranslate", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Part part;
    VYKISpecObject_var feature = part.Make(c.type);
    ASSERT_TRUE(feature);
    const std::string name = feature->GetName().ToStdString();
    // Stores the very value that is set later, so SetFeatureType has nothing to write and the
    // reset is seen on its own.
    SetInt(feature, "FeatureType", 3);
    VYKIInputDescription_var description(feature);
    ASSERT_TRUE(description);
    EXPECT_STREQ(description->IsA(), c.cached ? "CachedDescription" : "VYKTezInputDescriptionDefault");
    auto* cache = dynamic_cast<VYKMmrCacheInputDescriptionAdaptor*>(description.Get());
    // The cast must succeed for exactly the kinds with a caching description; the null in the
    // HUXTranslate case is expected and is tested before each use below.
    ASSERT_EQ(cache != nullptr, c.cached);
    if (cache) {
      VYKListValVYKBaseUnknown_var inputs;
      // Listing the inputs fills the cache. Without this the check for an empty cache at the end
      // would pass even if nothing had been reset.
      cache->ListModifiedInputs(inputs);
      ASSERT_TRUE(cache->IsCacheFilled());
    }
    vyktest::Journal journal;
    EXPECT_EQ(VYKIHUXFeatureType_var(feature)->SetFeatureType(3), S_OK);
    std::vector<std::string> expected;
    if (c.cached) expected.push_back("VYKMmrCacheInputDescriptionAdaptor::ResetCache(" + name + "; 2)");
    EXPECT_EQ(journal.Lines("VYKMmrCacheInputDescriptionAdaptor::"), expected);
    EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::Set").empty()) << "3 was stored already";
    if (cache) {
      EXPECT_FALSE(cache->IsCacheFilled());
    }
  }
}

TEST_F(FeatureType, SetCopyNodeWritesTheModeThroughTheToolKit) {
  Part part;
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  VYKISurfacicCopyNode_var copyNode(translate);
  vyktest::Journal journal;
  HRESULT hr = copyNode->SetCopyNode(1);
  // Tests for success in general and not for S_OK, because the returned code is also what the
  // return record is looked up by. The record's file shows that the result comes from the tool
  // kit.
  EXPECT_TRUE(SUCCEEDED(hr));
  const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(hr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->file, "VYKHUXKeyToolKit");
  EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::Set"),
            std::vector<std::string>{Written("HUXTranslate.1", "CopyNode", 1)});
  EXPECT_EQ(GetInt(translate, "CopyNode"), 1u);

  // Planned after the successful write, so the same handle is seen to succeed with attribute
  // access and to fail without it.
  vyktest::FaultPlan plan;
  plan.Refuse(translate, "VYKISpecAttrAccess");
  EXPECT_TRUE(FAILED(copyNode->SetCopyNode(0)));
}

// The copy-node mode: the stored one, else 1 for a configuration older than level 2 of
// ModifHUXTransfo, else 0; older-generation data answers 0 whatever is stored. The generative
// copy behaviour is 1 exactly when the mode is 1.
TEST_F(FeatureType, GetCopyNodeAndTheGenerativeCopyBehaviour) {
  // Both markers are -1 but belong to different columns. They are filtered out below and are never
  // stored as a mode or set as a level.
  constexpr int kNoConfiguration = -1;
  constexpr int kUnvalued = -1;
  struct Case {
    int copyNode;  // kUnvalued or the stored mode
    int level;     // kNoConfiguration or the configuration's level of ModifHUXTransfo
    bool older;
    int mode;
    int behavior;
  };
  // With nothing stored, levels 0 and 1 are below 2 and give 1, while 2 and 3 give 0. A stored
  // mode wins over the level: 0 at level 0 stays 0, and 1 at level 5 stays 1. Mode 2 is answered
  // as it is, but its copy behaviour is 0, since that is 1 for mode 1 alone. The older-generation
  // rows would both give 1 without the flag.
  const Case cases[] = {
      {kUnvalued, kNoConfiguration, false, 0, 0},
      {kUnvalued, 0, false, 1, 1},
      {kUnvalued, 1, false, 1, 1},
      {kUnvalued, 2, false, 0, 0},
      {kUnvalued, 3, false, 0, 0},
      {0, 0, false, 0, 0},
      {1, 5, false, 1, 1},
      {1, kNoConfiguration, false, 1, 1},
      {2, 0, false, 2, 0},
      {1, 0, true, 0, 0},
      {kUnvalued, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("CopyNode " + std::to_string(c.copyNode) + ", level " + std::to_string(c.level) +
                 (c.older ? ", older generation" : ""));
    Part part;
    VYKISpecObject_var translate = part.Make("HUXTranslate");
    if (c.copyNode != kUnvalued) SetInt(translate, "CopyNode", c.copyNode);
    if (c.level != kNoConfiguration) {
      auto* configuration = new VYKSoftwareConfiguration;
      configuration->SetModificationLevel(ModifHUXTransfo, c.level);
      ASSERT_EQ(VYKMfAlgoConfigServices::SetConfiguration(translate, configuration), S_OK);
      // Gives up the reference that came with new once the configuration has been set; the test
      // does not use the pointer after this.
      configuration->Release();
    }
    if (c.older) {
      ASSERT_EQ(VYKOmbSetGen1INGen2Data(part.Component(), 1), S_OK);
    }

    // Created after the configuration is set, so the calls it holds under VYKMfAlgoConfigServices
    // come from the reads below.
    vyktest::Journal journal;
    int mode = 77;
    EXPECT_EQ(VYKISurfacicCopyNode_var(translate)->GetCopyNode(mode), S_OK);
    EXPECT_EQ(mode, c.mode);
    if (c.older) {
      // Must stand before GetCopyBehavior is called, so that the check covers GetCopyNode alone.
      EXPECT_TRUE(journal.Calls("VYKMfAlgoConfigServices::").empty()) << "nothing else is read";
    }
    int behavior = 77;
    EXPECT_EQ(VYKIMmiGenerCopyBehavior_var(translate)->GetCopyBehavior(behavior), S_OK);
    EXPECT_EQ(behavior, c.behavior);
  }
}

TEST_F(FeatureType, CopyNodeAndCopyBehaviourAnswerZeroWhenTheyCannotRead) {
  Part part;
  VYKISpecObject_var translate = part.Make("HUXTranslate");
  // With 1 stored, both answers would be 1 if they could be read, so each 0 below must come from
  // the fallback.
  SetInt(translate, "CopyNode", 1);
  VYKISurfacicCopyNode_var copyNode(translate);
  VYKIMmiGenerCopyBehavior_var copy(translate);
  {
    // The inner scope ends this refusal before the next one is planned. Were it still in force,
    // the mode would read as 0 and the copy behaviour would be 0 for that reason, not for want of
    // the copy-node interface.
    vyktest::FaultPlan plan;
    plan.Refuse(translate, "VYKISpecAttrAccess");
    int mode = 5;
    EXPECT_EQ(copyNode->GetCopyNode(mode), S_OK);
    EXPECT_EQ(mode, 0);
  }
  {
    vyktest::FaultPlan plan;
    plan.Refuse(translate, "VYKISurfacicCopyNode");
    int behavior = 5;
    EXPECT_EQ(copy->GetCopyBehavior(behavior), S_OK);
    EXPECT_EQ(behavior, 0) << "no copy node: the default copy";
  }
  vyktest::Journal journal;
  // One journal line under the interface's name is expected, carrying the feature and the
  // argument; both refusals have ended by now.
  EXPECT_EQ(copy->OnChangeBehavior(1), S_OK) << "the adapter's own";
  EXPECT_EQ(journal.Lines("VYKIMmiGenerCopyBehavior::"),
            std::vector<std::string>{"VYKIMmiGenerCopyBehavior::OnChangeBehavior(HUXTranslate.1; 1)"});
}

}  // namespace
