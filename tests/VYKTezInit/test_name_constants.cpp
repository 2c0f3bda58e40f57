// The name constants: their texts, distinct objects with equal texts, export under the plain
// names, and use from start-up code.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "VYKTezNameConstants.h"

namespace nameconstants_startup {
// These five are declared by hand here, without a shared header, so each type must match its
// definition exactly; the linker does not compare the types of variables. The array has room for
// 32 characters with the terminator, and the expected "HUXPoint" takes nine of them.
extern char textBeforeAnyInitialiser[32];
extern int lengthBeforeAnyInitialiser;
extern const char* charBeforeAnyInitialiser;
extern const VYKUnicodeString copiedAtStartUp;
extern const std::string builtAtStartUp;
}  // namespace nameconstants_startup

namespace {

// Clients may neither reassign a char constant nor write through it.
static_assert(std::is_same_v<decltype(charHUXPoint), const char* const>);
// The two consts do different work: the first makes the text read-only, the second fixes the
// pointer. The comparison is exact, so losing either one stops the build.
static_assert(std::is_same_v<decltype(charHUXSpecObject), const char* const>);
// decltype of a plain name gives the declared type with its const, so a declaration without const
// fails here at compile time.
static_assert(std::is_same_v<decltype(strHUXPoint), const VYKUnicodeString>);

// A row owns nothing. It keeps the address of the constant and not a copy, because the tests on
// distinct objects and on exported symbols compare addresses.
struct StringRow {
  const char* name;
  const VYKUnicodeString* object;
};

struct CharRow {
  const char* name;
  // This is the address of the pointer variable, one level above the text. The export test needs
  // that address, and the text is reached through *object.
  const char* const* object;
};

const std::vector<StringRow>& StringRows() {
  // The list is included with a macro that turns an entry into a row and drops its text, so the
  // table cannot supply expected texts. The static local is filled on the first call and then
  // shared by reference.
  static const std::vector<StringRow> rows = {
#define HUX_STR(name, text) {#name, &name},
#include "VYKTezStringConstants.def"
  };
  return rows;
}

// The constants named "str" + their text.
const std::vector<StringRow>& PrefixedStringRows() {
  // HUX_STR expands to nothing here, so its entries leave no row and the HUX_STR_PREFIXED ones
  // remain. The row keeps the whole constant name, such as "strHUXPoint", which is the key the
  // agreement test looks up.
  static const std::vector<StringRow> rows = {
#define HUX_STR_PREFIXED(name, text) {#name, &name},
#define HUX_STR(name, text)
#include "VYKTezStringConstants.def"
  };
  return rows;
}

const std::vector<CharRow>& CharRows() {
  // Taking &name of a pointer constant gives the address of the pointer itself, which is why
  // CharRow has a double pointer.
  static const std::vector<CharRow> rows = {
#define HUX_CHAR(name, text) {#name, &name},
#include "VYKTezCharConstants.def"
  };
  return rows;
}

// The views own no text. That is enough because they refer to constants and literals that last for
// the whole run.
struct TextCase {
  const char* constant;
  std::string_view actual;
  std::string_view expected;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong rows. The trace
// adds the constant's name, since the two compared values are texts alone.
void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.constant);
    EXPECT_EQ(c.actual, c.expected);
  }
}

// The same argument is used as identifier and as text, so the name in a failure message cannot
// differ from the constant that was read.
#define STR_CASE(name, text) \
  TextCase { #name, name.View(), text }
// Building a string_view from a pointer measures up to the terminator, so the characters are
// compared and not the addresses. The pointer must not be null.
#define CHAR_CASE(name, text) \
  TextCase { #name, std::string_view(name), text }

// The text is the constant's name without "str": strHUX2DViewSection gives "HUX2DViewSection". The
// texts are written out here rather than taken from the .def list, so a mistake in that list
// cannot confirm itself.
TEST(NameConstants, LateTypeNamesHoldThemselves) {
  ExpectTexts({
      STR_CASE(strHUXPoint, "HUXPoint"),
      STR_CASE(strQIBBump, "QIBBump"),
      STR_CASE(strBIWHole, "BIWHole"),
      STR_CASE(strBIWBasedCurveLaw, "BIWBasedCurveLaw"),
      STR_CASE(strVYKLiveShapeFeature, "VYKLiveShapeFeature"),
      STR_CASE(strVYKSurfacicIndustryType, "VYKSurfacicIndustryType"),
      STR_CASE(strHUX2DViewSection, "HUX2DViewSection"),
      STR_CASE(strHUX3DWSupport, "HUX3DWSupport"),
      STR_CASE(strHUXGeom, "HUXGeom"),
      STR_CASE(strHUXInternal, "HUXInternal"),
      STR_CASE(strHUXPlane1Line1Pt, "HUXPlane1Line1Pt"),
      STR_CASE(strHUXSweepUnspecPosInputs, "HUXSweepUnspecPosInputs"),
      STR_CASE(strHUXXLoft, "HUXXLoft"),
      STR_CASE(strQIBWrapSurface, "QIBWrapSurface"),
  });
}

// These attribute names carry the prefix themselves; they must not lose it.
TEST(NameConstants, PrefixedAttributeNamesKeepThePrefix) {
  // Under the rule of the next test strHUXFillMode would hold "FillMode"; here the expected text
  // is "HUXFillMode".
  ExpectTexts({
      STR_CASE(strHUXFillMode, "HUXFillMode"),
      STR_CASE(strHUXNamingAmbiguity, "HUXNamingAmbiguity"),
      STR_CASE(strHUXSmoothAngleThreshold, "HUXSmoothAngleThreshold"),
      STR_CASE(strHUXSmoothAngleThresholdActivity, "HUXSmoothAngleThresholdActivity"),
      STR_CASE(strHUXSmoothDeviation, "HUXSmoothDeviation"),
      STR_CASE(strHUXSmoothDeviationActivity, "HUXSmoothDeviationActivity"),
      STR_CASE(strHUXSpecsToTear, "HUXSpecsToTear"),
      STR_CASE(strHUXSpecsToTransfer, "HUXSpecsToTransfer"),
      STR_CASE(strHUXSpecsToUnfold, "HUXSpecsToUnfold"),
      STR_CASE(strHUXSurfaceToUnfold, "HUXSurfaceToUnfold"),
      STR_CASE(strHUXTransferedSpecs, "HUXTransferedSpecs"),
      STR_CASE(strHUXTypeOfUnfold, "HUXTypeOfUnfold"),
      STR_CASE(strHUXTypesOfTransfer, "HUXTypesOfTransfer"),
      STR_CASE(strHUXUnfoldedSurface, "HUXUnfoldedSurface"),
  });
}

// The "HUX" of these is in the constant's name only, even where the name looks like a late type.
TEST(NameConstants, AttributeNamesHoldTheBareName) {
  // The text is the name without "strHUX", so strHUXAngle1 gives "Angle1", with case and
  // underscores kept as they are. strHUXLine and strHUXCurve hold "Line" and "Curve"; the late
  // types' texts are in strHUXLineOpe and strHUXCurveOpe.
  ExpectTexts({
      STR_CASE(strHUXActivity, "Activity"),
      STR_CASE(strHUXAngle1, "Angle1"),
      STR_CASE(strHUXPt, "Pt"),
      STR_CASE(strHUX3DWOS, "3DWOS"),
      STR_CASE(strHUXEXTRACTSOLIDE_SUPPORT, "EXTRACTSOLIDE_SUPPORT"),
      STR_CASE(strHUXExtractSolide_liste_init, "ExtractSolide_liste_init"),
      STR_CASE(strHUXId_Part1, "Id_Part1"),
      STR_CASE(strHUXType, "Type"),
      STR_CASE(strHUXTypeObject, "TypeObject"),
      STR_CASE(strHUXVisuGraph, "VisuGraph"),
      STR_CASE(strHUXZLaw, "ZLaw"),
      STR_CASE(strHUXLine, "Line"),
      STR_CASE(strHUXAssemble, "Assemble"),
      STR_CASE(strHUXCurve, "Curve"),
      STR_CASE(strHUXIntegratedLaw, "IntegratedLaw"),
      STR_CASE(strHUXMultiExtractConstraint, "MultiExtractConstraint"),
  });
}

// Many of these texts cannot be worked out from the name: strHUXPlaneRatio holds "CurveRatio", and
// strHUXDeviation holds "DeviationUser" while strBIWDeviation holds "Deviation". Making a text
// match its name would therefore change its value.
TEST(NameConstants, OwnNamesHoldTheirFamilyText) {
  ExpectTexts({
      STR_CASE(strBIWDeviation, "Deviation"),
      STR_CASE(strHUX2DViewSectionJoinType, "JoinType"),
      STR_CASE(strHUXAssembleOpe, "HUXAssemble"),
      STR_CASE(strHUXAxisSystemRepetition, "HUXPointsRepetition"),
      STR_CASE(strHUXCompo, "Component"),
      STR_CASE(strHUXDeviation, "DeviationUser"),
      STR_CASE(strHUXElem3, "Element3"),
      STR_CASE(strHUXFillInnerBoundaryBoundaries, "Boundaries"),
      STR_CASE(strHUXHeal, "HealMergedCells"),
      STR_CASE(strHUXIntersectSolutionPoint, "IntersectSolutionPoint"),
      STR_CASE(strHUXLineOpe, "HUXLine"),
      STR_CASE(strHUXMultiExtractConstraintSUName, "HUXMultiExtractConstraint"),
      STR_CASE(strHUXPlaneRatio, "CurveRatio"),
      STR_CASE(strHUXSeatDiaboloFacesToKeep, "FacesToModify"),
      STR_CASE(strHUXSpineCalculMode, "AutoSpine"),
      STR_CASE(strHUXSTgtNorme, "TgtNorme"),
      STR_CASE(strHUXToBump, "BodyToBump"),
      STR_CASE(strHUXTypeOfExtremum3, "ExtremumType3"),
  });
}

TEST(NameConstants, CharConstantsPointToLateTypeNames) {
  ExpectTexts({
      CHAR_CASE(charHUXPoint, "HUXPoint"),
      CHAR_CASE(charHUX2DViewSectionGroupCutEltsSet, "HUX2DViewSectionGroupCutEltsSet"),
      CHAR_CASE(charHUX3DTag, "HUX3DTag"),
      CHAR_CASE(charHUXBiDim, "HUXBiDim"),
      CHAR_CASE(charHUXZeroDim, "HUXZeroDim"),
      CHAR_CASE(charHUXPointNUK, "HUXPointNUK"),
      CHAR_CASE(charQIBBump, "QIBBump"),
      CHAR_CASE(charQIBVariableOffsetConstantConstraint, "QIBVariableOffsetConstantConstraint"),
      CHAR_CASE(charQIBWrapCurveDeform, "QIBWrapCurveDeform"),
      // The one char constant whose name is not "char" + its text.
      CHAR_CASE(charHUXSpecObject, "VYKISpecObject"),
  });
}

// Each constant is an object of its own: equal texts, different addresses. The full list of
// texts held more than once is checked too, so that a slip elsewhere that makes a new
// duplicate, or loses one, is seen.
TEST(NameConstants, RepeatedTextsAreDistinctObjects) {
  // This is the complete list of shared texts. A new constant whose text already exists must be
  // added to its group here, or the comparison with the whole table below fails.
  const std::map<std::string, std::vector<const VYKUnicodeString*>> groups = {
      {"2DViewSection", {&strHUXSectionAssemble, &strHUXSectionAxisToAxis, &strHUXSectionIntersect}},
      {"Axis", {&strHUXAxis, &strHUXMaskAxis}},
      {"Boundary", {&strHUXBoundary, &strHUXFillBound}},
      {"Continuity", {&strHUXContinuity, &strHUXFillContinuity}},
      {"Datum", {&strHUXDatum, &strHUXMaskDatum}},
      {"Deviation", {&strBIWDeviation, &strHUXFillDeviation}},
      {"DeviationMode", {&strBIWDeviationMode, &strHUXFillDeviationMode}},
      {"DraftDirection", {&strHUXDraftDirection, &strHUXSeatDiaboloDraftDirection}},
      {"Element1", {&strHUXElem1, &strHUXElement1}},
      {"Element2", {&strHUXElem2, &strHUXElement2}},
      {"Ratio", {&strHUXPlaneBetweenRatio, &strHUXRatio}},
      {"Support", {&strHUXFillBoundarySupport, &strHUXSupport}},
  };
  std::map<std::string, std::set<const VYKUnicodeString*>> expected;
  for (const auto& [text, objects] : groups) {
    SCOPED_TRACE(text);
    for (const VYKUnicodeString* object : objects) EXPECT_EQ(object->View(), text);
    expected[text] = std::set<const VYKUnicodeString*>(objects.begin(), objects.end());
    // A set drops equal pointers, so if two of the three "2DViewSection" names were one object the
    // size would be 2 against 3.
    EXPECT_EQ(expected[text].size(), objects.size()) << "two names for one object";
  }

  std::map<std::string, std::set<const VYKUnicodeString*>> byText;
  // Objects are grouped by the content of their text, over the whole table and not just the groups
  // above.
  for (const StringRow& row : StringRows()) byText[row.object->ToStdString()].insert(row.object);
  // Texts held by one object are dropped: "HUXPoint" goes, while "Axis" stays with its two
  // objects.
  std::erase_if(byText, [](const auto& entry) { return entry.second.size() < 2; });
  // Equality works in both directions. A new duplicate is an extra key, a lost one is a missing
  // key, and a third object for a known text makes its set larger.
  EXPECT_EQ(byText, expected);

  // "2DViewSection" is not the late type's text.
  EXPECT_EQ(strHUX2DViewSection.View(), "HUX2DViewSection");
  EXPECT_NE(strHUXSectionAssemble.View(), strHUX2DViewSection.View());
}

// Where the late type's string constant has the name "str" + the late type, the two agree.
TEST(NameConstants, CharConstantsAgreeWithSameNamedLateTypeStrings) {
  std::map<std::string_view, const VYKUnicodeString*> prefixed;
  for (const StringRow& row : PrefixedStringRows()) prefixed[row.name] = row.object;
  std::set<std::string> compared;
  for (const CharRow& row : CharRows()) {
    // The prefix is exchanged, so "charHUXPoint" becomes "strHUXPoint".
    const std::string stringName = "str" + std::string(row.name).substr(std::strlen("char"));
    const auto found = prefixed.find(stringName);
    // A missing counterpart is no failure, since a late type's string may go under another name;
    // the next test lists such pairs by hand.
    if (found == prefixed.end()) continue;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(found->second->View(), std::string_view(*row.object));
    compared.insert(row.name);
  }
  // Without this check the test would pass even if the lookup matched nothing, for instance with
  // an empty table or a wrong prefix.
  for (const char* name : {"charHUXPoint", "charHUXGeom", "charQIBBump", "charHUXXLoft"})
    EXPECT_TRUE(compared.count(name)) << name;
}

// Late types whose string constant goes under another name: the constant of the plain name is
// an attribute (the late type without its prefix), or there is none.
TEST(NameConstants, CharConstantsAgreeWithLateTypesUnderOtherNames) {
  // The late type is held by reference, so the constant itself is read. The attribute is a pointer
  // because it may be absent, as for charHUXPointsRepetition.
  struct Case {
    const char* charName;
    const char* charText;
    const VYKUnicodeString& lateType;
    const VYKUnicodeString* sameNamedAttribute;
  };
  const Case cases[] = {
      {"charHUXAssemble", charHUXAssemble, strHUXAssembleOpe, &strHUXAssemble},
      {"charHUXBoundary", charHUXBoundary, strHUXBoundaryOpe, &strHUXBoundary},
      {"charHUXCurve", charHUXCurve, strHUXCurveOpe, &strHUXCurve},
      {"charHUXDirection", charHUXDirection, strHUXDirectionOpe, &strHUXDirection},
      {"charHUXExtrapol", charHUXExtrapol, strHUXExtrapolOpe, &strHUXExtrapol},
      {"charHUXLine", charHUXLine, strHUXLineOpe, &strHUXLine},
      {"charHUXOffset", charHUXOffset, strHUXOffsetOpe, &strHUXOffset},
      {"charHUXSpine", charHUXSpine, strHUXSpineOpe, &strHUXSpine},
      {"charHUXTrim", charHUXTrim, strHUXTrimOpe, &strHUXTrim},
      {"charHUXMultiExtractConstraint", charHUXMultiExtractConstraint, strHUXMultiExtractConstraintSUName,
       &strHUXMultiExtractConstraint},
      {"charHUXPointsRepetition", charHUXPointsRepetition, strHUXAxisSystemRepetition, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charName);
    const std::string_view text(c.charText);
    EXPECT_EQ(c.lateType.View(), text);
    if (c.sameNamedAttribute) {
      // Dropping three characters turns "HUXLine" into "Line", which is what strHUXLine must hold.
      EXPECT_EQ(c.sameNamedAttribute->View(), text.substr(std::strlen("HUX")));
    }
  }
}

// Clients find every constant under its plain name; the library's own constant is not found.
TEST(NameConstants, ExportedUnderPlainNames) {
  for (const StringRow& row : StringRows()) {
    SCOPED_TRACE(row.name);
    // dlsym looks for the name exactly as written among the symbols of the loaded program and
    // libraries, so a mangled or hidden constant gives null. Comparing addresses also catches a
    // second object of the same name.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, row.name), static_cast<const void*>(row.object));
    EXPECT_NE(row.object->View(), "DirectionLimits");
  }
  for (const CharRow& row : CharRows()) {
    SCOPED_TRACE(row.name);
    // The symbol is the pointer variable, so the result is compared with its address and not with
    // the text it points to.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, row.name), static_cast<const void*>(row.object));
  }
  // This takes away any message left by the lookups above, so that a later one belongs to the
  // lookup that follows.
  dlerror();
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "strHUXDirectionLimits"), nullptr);
}

// Clients hand the text to narrow-string interfaces: it must end where the length says.
TEST(NameConstants, TextsAreTerminatedNames) {
  for (const StringRow& row : StringRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_GT(row.object->GetLengthInChar(), 0);
    // A null character inside the text makes strlen shorter than the stored length, and a missing
    // terminator lets it run on. For strHUXPoint both sides are 8.
    EXPECT_EQ(std::strlen(row.object->ConvertToChar()), static_cast<std::size_t>(row.object->GetLengthInChar()));
    // A space, tab or quote would mean that punctuation from the list had got into a name.
    EXPECT_EQ(row.object->View().find_first_of(" \t\""), std::string_view::npos);
  }
  for (const CharRow& row : CharRows()) {
    SCOPED_TRACE(row.name);
    // ASSERT leaves the test at once, because strlen on a null pointer is undefined.
    ASSERT_NE(*row.object, nullptr);
    EXPECT_GT(std::strlen(*row.object), 0u);
  }
}

// The order in which different files' initialisers run is not fixed, so start-up code can rely on
// a constant only if its value is there without an initialiser having to run first.
TEST(NameConstants, ReadyForOtherFilesStartUpCode) {
  namespace s = nameconstants_startup;
  // Read before any initialiser of any library ran.
  EXPECT_STREQ(s::textBeforeAnyInitialiser, "HUXPoint");
  EXPECT_EQ(s::lengthBeforeAnyInitialiser, 8);
  // On two const char* values EXPECT_EQ compares addresses, so the pointer read early must be the
  // very one seen now.
  EXPECT_EQ(s::charBeforeAnyInitialiser, charHUXPoint);
  // Copied by ordinary start-up code.
  EXPECT_EQ(s::copiedAtStartUp, strHUXLineOpe);
  // The part before the slash is the text of charHUXSpecObject; the part after it is the text that
  // three section constants share.
  EXPECT_EQ(s::builtAtStartUp, "VYKISpecObject/2DViewSection");
}

}  // namespace
