// The attribute-behaviour table as the host's other libraries read it: its shape, rows written
// out in full from different parts of the table, the counts that a lost row or a shifted
// column would change, its growth, its statuses and its broken invariants.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "VYKCurve.h"
#include "VYKError.h"
#include "VYKI2DOutput.h"
#include "VYKIBorderREdge.h"
#include "VYKIFeaturize.h"
#include "VYKIGeometricalElement.h"
#include "VYKIHUX2DViewSection.h"
#include "VYKIHUXApprox.h"
#include "VYKIHUXAxisToAxis.h"
#include "VYKIHUXCurveCst.h"
#include "VYKIHUXDirection.h"
#include "VYKIHUXExtractMulti.h"
#include "VYKIHUXExtractSolide.h"
#include "VYKIHUXGridFace.h"
#include "VYKIHUXGridSet.h"
#include "VYKIHUXIntegratedLaw.h"
#include "VYKIHUXRevol.h"
#include "VYKIMechanicalTool.h"
#include "VYKIMf3DAxisSystem.h"
#include "VYKIMfBRep.h"
#include "VYKIMfBiDimResult.h"
#include "VYKIMfIntersectionEdge.h"
#include "VYKIMfLine.h"
#include "VYKIMfMonoDimResult.h"
#include "VYKIMfPlane.h"
#include "VYKIMfPoint.h"
#include "VYKIMfRedge.h"
#include "VYKIMfRsur.h"
#include "VYKIMfTriDimResult.h"
#include "VYKIMfZeroDimResult.h"
#include "VYKIMmrSymbolicReference.h"
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKINukRelation.h"
#include "VYKIRSur.h"
#include "VYKISketch.h"
#include "VYKISpecObject.h"
#include "VYKIWireREdge.h"
#include "VYKLine.h"
#include "VYKPlane.h"
#include "VYKPoint.h"
#include "VYKSurface.h"
#include "VYKTesting.h"
#include "VYKTezBehaviorAttributesList.h"

namespace {

using Itfs = std::vector<const IID*>;

// The recurring interface lists, in slot order.
const Itfs N = {&IID_VYKINukParm};
const Itfs CV = {&IID_VYKIMfMonoDimResult, &IID_VYKCurve, &IID_VYKIMfIntersectionEdge};
const Itfs P = {&IID_VYKIMfPoint, &IID_VYKPoint};
// F below is this list without its last entry, so a row that loses its third slot moves from the
// count of S (61) to the count of F (28) in RowsByInterfaceList.
const Itfs S = {&IID_VYKIMfBiDimResult, &IID_VYKSurface, &IID_VYKPlane};
const Itfs D = {&IID_VYKIHUXDirection};
const Itfs O = {&IID_VYKISpecObject};
const Itfs F = {&IID_VYKIMfBiDimResult, &IID_VYKSurface};
const Itfs PL = {&IID_VYKIMfPlane, &IID_VYKPlane};
const Itfs LW = {&IID_VYKINukLaw};
const Itfs AX = {&IID_VYKIMf3DAxisSystem};
const Itfs L = {&IID_VYKIMfLine, &IID_VYKLine, &IID_VYKCurve};
const Itfs R = {&IID_VYKINukRelation};
const Itfs W = {&IID_VYKIMfMonoDimResult, &IID_VYKCurve, &IID_VYKIMfPoint, &IID_VYKPoint, &IID_VYKIMfIntersectionEdge};
const Itfs RP = {&IID_VYKIMfPoint, &IID_VYKPoint, &IID_VYKIMfPlane, &IID_VYKPlane};
// The position of an entry counts as well as its presence: the full rows are compared slot by slot
// and the list counts use the ordered names as key. Sorting these entries for tidiness would break
// both.
const Itfs G = {&IID_VYKIMfMonoDimResult, &IID_VYKIMfBiDimResult,     &IID_VYKSurface, &IID_VYKPlane, &IID_VYKCurve,
                &IID_VYKIMfTriDimResult,  &IID_VYKIMfIntersectionEdge};
const Itfs DL = {&IID_VYKIHUXDirection, &IID_VYKIMfPlane, &IID_VYKPlane, &IID_VYKIMfLine, &IID_VYKLine};
const Itfs Z = {&IID_VYKIMfZeroDimResult, &IID_VYKPoint};
const Itfs ZCS = {&IID_VYKIMfZeroDimResult, &IID_VYKPoint,   &IID_VYKIMfMonoDimResult,   &IID_VYKCurve,
                  &IID_VYKIMfBiDimResult,   &IID_VYKSurface, &IID_VYKIMfIntersectionEdge};
const Itfs RS = {&IID_VYKIRSur, &IID_VYKIMfRsur};
const Itfs PC = {&IID_VYKIMfPoint, &IID_VYKPoint, &IID_VYKIMfMonoDimResult, &IID_VYKCurve, &IID_VYKIMfIntersectionEdge};
const Itfs CST = {&IID_VYKIHUXCurveCst};
const Itfs ZPC = {&IID_VYKIMfZeroDimResult, &IID_VYKIMfPoint, &IID_VYKPoint,
                  &IID_VYKIMfMonoDimResult, &IID_VYKCurve,    &IID_VYKIMfIntersectionEdge};
const Itfs FRS = {&IID_VYKIMfBiDimResult, &IID_VYKIRSur, &IID_VYKIMfRsur, &IID_VYKSurface};
const Itfs PZ = {&IID_VYKIMfPoint, &IID_VYKPoint, &IID_VYKIMfZeroDimResult};
const Itfs ZPF = {&IID_VYKIMfZeroDimResult, &IID_VYKIMfPoint, &IID_VYKPoint, &IID_VYKIMfBiDimResult, &IID_VYKSurface};
// The same three identifiers as PZ, in another order. The table holds both orders, four rows each,
// and they are counted as different lists, so the two must not be merged.
const Itfs ZP = {&IID_VYKIMfZeroDimResult, &IID_VYKIMfPoint, &IID_VYKPoint};

// Every identifier a row may store.
const std::vector<const IID*> kAllInterfaces = {&IID_VYKIMfZeroDimResult,
                                                &IID_VYKIMfMonoDimResult,
                                                &IID_VYKIMfBiDimResult,
                                                &IID_VYKIMfTriDimResult,
                                                &IID_VYKIMfPoint,
                                                &IID_VYKIMfLine,
                                                &IID_VYKIMfPlane,
                                                &IID_VYKIMfIntersectionEdge,
                                                &IID_VYKIMf3DAxisSystem,
                                                &IID_VYKIMfBRep,
                                                &IID_VYKIRSur,
                                                &IID_VYKIMfRsur,
                                                &IID_VYKIMfRedge,
                                                &IID_VYKIWireREdge,
                                                &IID_VYKIBorderREdge,
                                                &IID_VYKIFeaturize,
                                                &IID_VYKIGeometricalElement,
                                                &IID_VYKIMechanicalTool,
                                                &IID_VYKPoint,
                                                &IID_VYKLine,
                                                &IID_VYKCurve,
                                                &IID_VYKPlane,
                                                &IID_VYKSurface,
                                                &IID_VYKINukParm,
                                                &IID_VYKINukLaw,
                                                &IID_VYKINukRelation,
                                                &IID_VYKIHUXDirection,
                                                &IID_VYKIHUXCurveCst,
                                                &IID_VYKIHUX2DViewSection,
                                                &IID_VYKIHUXGridSet,
                                                &IID_VYKIHUXGridFace,
                                                &IID_VYKIHUXIntegratedLaw,
                                                &IID_VYKIHUXAxisToAxis,
                                                &IID_VYKIHUXRevol,
                                                &IID_VYKIHUXExtractSolide,
                                                &IID_VYKIHUXExtractMulti,
                                                &IID_VYKISpecObject,
                                                &IID_VYKISketch,
                                                &IID_VYKI2DOutput,
                                                &IID_VYKIMmrSymbolicReference,
                                                &IID_VYKIHUXApprox};

// Also the file that most of the table belongs to: 721 of the 808 rows, as counted in
// RowsAndLateTypesByCatalogFile.
const char* kHybridShape = "VYKHybridShape.feat";

// The tests that go through this share one table, and its positions start at 1. Nothing may be
// appended through it, or the sizes and the terminator's position expected elsewhere no longer
// hold; a test that appends makes a FreshList.
VYKTezBehaviorAttributesList& Table() { return *VYKTezBehaviorAttributesList::GetBehaviorAttributesList(); }

// Keeps a null pointer out of the std::string constructor and keeps null distinct from empty: a
// row with a null text shows "(null)" and fails against an expected "".
std::string Text(const char* s) { return s ? s : "(null)"; }

// Null slots are dropped wherever they stand, so the result gives the order of the identifiers but
// hides a gap between them. EveryRowIsWellFormed looks for gaps on the raw slots instead.
Itfs InterfacesOf(const VYKTezBehaviorAttribute& row) {
  Itfs list;
  for (const void* slot : row._Interfaces)
    if (slot) list.push_back(static_cast<const IID*>(slot));
  return list;
}

// The names of a list of identifiers, for readable failures.
std::vector<std::string> Names(const Itfs& list) {
  std::vector<std::string> names;
  // Names are used as the key in RowsByInterfaceList, so two lists are the same there when their
  // identifiers have equal names in equal order, whatever their addresses.
  for (const IID* iid : list) names.push_back(iid ? iid->name : "(null)");
  return names;
}

// A list of its own, built as the singleton is, for the tests that append.
struct FreshList : VYKTezBehaviorAttributesList {};

TEST(BehaviorTable, IsOneSingletonOf808RowsAndATerminator) {
  VYKTezBehaviorAttributesList* first = VYKTezBehaviorAttributesList::GetBehaviorAttributesList();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(VYKTezBehaviorAttributesList::GetBehaviorAttributesList(), first);
  EXPECT_EQ(VYKTezBehaviorAttributesList::pBehaviorAttributesList, first);
  // The size includes the terminator, so the rows with content are 1 to 808 and the terminator is
  // 809. The other tests rely on this when they loop to 808.
  EXPECT_EQ(first->Size(), 809);
  for (int i = 1; i <= first->Size(); ++i) ASSERT_NE((*first)[i], nullptr) << "row " << i;
}

TEST(BehaviorTable, RowsWrittenOutInFull) {
  // The fields are filled by position, so their order must match the initialisers below. The five
  // integers stand for _Position and _Int2 to _Int5: row 10 with 3, 2, 0, 0, 0 means _Position 3
  // and _Int2 2.
  struct Expected {
    int at;
    const char* qualifiedType;
    const char* lateType;
    const char* attribute;
    int position, int2, int3, int4, int5;
    const char* valueKind;
    const char* family;
    // Holds just the filled slots, from the first on. A shorter list also states that the
    // remaining slots are null.
    Itfs interfaces;
  };
  // Each entry names its own row, so the order here is free (122 stands before 121). Some rows are
  // the sole holders of a value: 287 has the one _Position of 10, and 386 the one _Int5 of -3. Row
  // 774 stores the same identifier twice, which the table permits, and 580 and 611 have no
  // interfaces at all.
  const Expected rows[] = {
      {1, "`HUXGeom`@`VYKHybridShape.feat`", "HUXGeom", "bloc_children", 1, 0, 0, 0, 0, "", "", O},
      {2, "`HUXGeom`@`VYKHybridShape.feat`", "HUXGeom", "Activity", 1, 0, 0, 0, 0, "", "", N},
      {3,
       "`HUXGeom`@`VYKHybridShape.feat`",
       "HUXGeom",
       "HUXApproximation",
       0,
       0,
       0,
       0,
       0,
       "",
       "",
       {&IID_VYKIHUXApprox}},
      {10, "`HUXPointCoord`@`VYKHybridShape.feat`", "HUXPointCoord", "RefAxis", 3, 2, 0, 0, 0, "", "HUXPoint", AX},
      {31,
       "`HUXPointBetween`@`VYKHybridShape.feat`",
       "HUXPointBetween",
       "Support",
       4,
       1,
       0,
       0,
       2,
       "Surface",
       "HUXPoint",
       {&IID_VYKIMfMonoDimResult, &IID_VYKCurve, &IID_VYKIMfIntersectionEdge, &IID_VYKLine, &IID_VYKIMfBiDimResult,
        &IID_VYKSurface, &IID_VYKPlane}},
      {48, "`HUXLineAngle`@`VYKHybridShape.feat`", "HUXLineAngle", "RefPoint", 3, 0, 0, 0, 2, "Point", "", P},
      {122, "`HUXCircle2PointsRad`@`VYKHybridShape.feat`", "HUXCircle2PointsRad", "Radius", 4, 0, 0, 0, 2, "Length",
       "HUXCircle", N},
      {121,
       "`HUXCircle2PointsRad`@`VYKHybridShape.feat`",
       "HUXCircle2PointsRad",
       "Support",
       3,
       1,
       1,
       0,
       2,
       "Surface",
       "",
       {&IID_VYKIMfBiDimResult, &IID_VYKSurface, &IID_VYKPlane, &IID_VYKIHUXDirection}},
      {287, "`HUXSweepSketch`@`VYKHybridShape.feat`", "HUXSweepSketch", "NearSketch", 10, 0, 0, 0, -1, "", "Surface",
       Z},
      {386,
       "`QIBBlendCorner`@`VYKHybridShape.feat`",
       "QIBBlendCorner",
       "Support",
       0,
       0,
       0,
       0,
       -3,
       "",
       "",
       {&IID_VYKIMfBiDimResult, &IID_VYKSurface, &IID_VYKIMfTriDimResult}},
      {441, "`HUXAffinity`@`VYKHybridShape.feat`", "HUXAffinity", "AxisFirstDirection", 0, 3, 2, 0, 3, "Line", "", L},
      {466,
       "`HUXExtremum`@`VYKHybridShape.feat`",
       "HUXExtremum",
       "Reference",
       0,
       0,
       1,
       0,
       1,
       "Feature",
       "",
       {&IID_VYKIMfZeroDimResult, &IID_VYKIMfMonoDimResult, &IID_VYKIMfBiDimResult, &IID_VYKIMfTriDimResult,
        &IID_VYKPoint, &IID_VYKCurve, &IID_VYKIMfIntersectionEdge, &IID_VYKSurface, &IID_VYKIMechanicalTool}},
      {577, "`QIBWrapSurface`@`VYKHybridShape.feat`", "QIBWrapSurface", "TargetSurface", 0, 0, 0, 0, 0, "", "", S},
      {578, "`QIBWrapSurface`@`VYKHybridShape.feat`", "QIBWrapSurface", "GuideSurface", 0, 0, 0, 0, 0, "", "", S},
      {580, "`HUXMultiSel`@`VYKHybridShape.feat`", "HUXMultiSel", "MSList1", 0, 0, 0, 0, 0, "", "", {}},
      {611,
       "`HUXSectionContainer`@`VYKHybridShape.feat`",
       "HUXSectionContainer",
       "",
       0,
       0,
       0,
       0,
       -1,
       "",
       "Feature",
       {}},
      {631, "`BIWHoleCurve`@`VYKBIWDesignCatalogueStartUps.feat`", "BIWHoleCurve", "Axes", 0, 0, 0, 0, 0, "", "", CV},
      {674, "`HUXSweepUnspec`@`VYKHybridShape.feat`", "HUXSweepUnspec", "Spine", 2, 0, 0, 1, 0, "", "", CV},
      {700, "`HUXCurveEquations`@`VYKHybridShape.feat`", "HUXCurveEquations", "YLaw", 2, 0, 0, 1, 0, "", "", LW},
      {768, "`HUXDraft`@`VYKHUXDraft.feat`", "HUXDraft", "ShapeFeatureOut", 0, 0, 0, 0, 0, "", "Surface", O},
      {774,
       "`HUXDraftParam`@`VYKHUXDraft.feat`",
       "HUXDraftParam",
       "Point",
       0,
       0,
       0,
       0,
       0,
       "",
       "",
       {&IID_VYKISpecObject, &IID_VYKPlane, &IID_VYKISpecObject, &IID_VYKPoint, &IID_VYKIMfPlane,
        &IID_VYKIMfZeroDimResult}},
      {799,
       "`HUXSymbolicGroupResult`@`VYKHUXSymbolicGroupResult.feat`",
       "HUXSymbolicGroupResult",
       "Refs",
       0,
       0,
       0,
       0,
       0,
       "",
       "",
       {&IID_VYKIMmrSymbolicReference}},
      {808,
       "`3DAppConceptPositioning`@`VYK3DAppConceptPositioning.feat`",
       "3DAppConceptPositioning",
       "ReferenceAxis",
       0,
       0,
       0,
       0,
       0,
       "",
       "Wireframe",
       {&IID_VYKIMmrSymbolicReference, &IID_VYKIMf3DAxisSystem}},
      {809, "", "", "", 0, 0, 0, 0, 0, "", "", {}},
  };
  for (const Expected& e : rows) {
    SCOPED_TRACE("row " + std::to_string(e.at));
    const VYKTezBehaviorAttribute& row = *Table()[e.at];
    EXPECT_EQ(Text(row._QualifiedType), e.qualifiedType);
    EXPECT_EQ(Text(row._LateType), e.lateType);
    EXPECT_EQ(Text(row._Attribute), e.attribute);
    EXPECT_EQ(row._Position, e.position);
    EXPECT_EQ(row._Int2, e.int2);
    EXPECT_EQ(row._Int3, e.int3);
    EXPECT_EQ(row._Int4, e.int4);
    EXPECT_EQ(row._Int5, e.int5);
    EXPECT_EQ(Text(row._ValueKind), e.valueKind);
    EXPECT_EQ(Text(row._Family), e.family);
    for (size_t k = 0; k < VYKTezBehaviorAttribute::InterfaceSlots; ++k) {
      // The bound test keeps the read inside the expected list and turns the rest into null. Row 1
      // lists one identifier, so slot 1 must hold it and each later slot must be empty. The
      // comparison is by address, so an equal identifier stored elsewhere would not pass.
      const void* expected = k < e.interfaces.size() ? e.interfaces[k] : nullptr;
      EXPECT_EQ(row._Interfaces[k], expected) << "slot " << k + 1;
    }
  }
}

TEST(BehaviorTable, EveryRowIsWellFormed) {
  // A closed set: a row that names a catalog file outside it fails, so a new file has to be added
  // here and to the counts by catalog file.
  const std::set<std::string> files = {kHybridShape,
                                       "VYKBIWDesignCatalogueStartUps.feat",
                                       "VYKHUXDraft.feat",
                                       "VYKHUXBead.feat",
                                       "VYKHUXAdvancedStamp.feat",
                                       "VYKBIWHoleForVolume.feat",
                                       "VYKHUXXLoft.feat",
                                       "HUX3DTag.feat",
                                       "VYKHUXSymbolicGroupResult.feat",
                                       "VYKHUXSharedElement.feat",
                                       "VYK3DAppConceptPositioning.feat"};
  const std::set<const void*> known(kAllInterfaces.begin(), kAllInterfaces.end());
  // A set drops repeats, so 41 shows that no identifier is listed twice above. The check at the
  // end of this test needs that to compare sizes.
  ASSERT_EQ(known.size(), 41u);
  std::set<const void*> used;
  std::set<std::pair<std::string, std::string>> pairs;
  // Stops before position 809, because the terminator has an empty late type and would fail the
  // checks on the name.
  for (int i = 1; i <= 808; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    const VYKTezBehaviorAttribute& row = *Table()[i];
    // An assertion and not an expectation: the lines below build strings from these pointers,
    // which must not be done from null.
    ASSERT_TRUE(row._QualifiedType && row._LateType && row._Attribute && row._ValueKind && row._Family);
    std::string type = row._LateType;
    EXPECT_FALSE(type.empty());
    // "`type`@`file`" with a file of the table.
    std::string q = row._QualifiedType, prefix = "`" + type + "`@`";
    // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
    // test. It has to stop the test on failure, since the cut below counts on the prefix being
    // there.
    ASSERT_EQ(q.rfind(prefix, 0), 0u) << q;
    ASSERT_EQ(q.back(), '`') << q;
    // What is left between the prefix and the closing backquote is the file. For HUXGeom the
    // prefix has 7 + 4 = 11 characters and the whole text 31, so 31 - 11 - 1 = 19 characters
    // remain, the length of "VYKHybridShape.feat".
    EXPECT_TRUE(files.count(q.substr(prefix.size(), q.size() - prefix.size() - 1))) << q;
    // The insertion reports false when the pair is there already. An attribute name may recur on
    // different types, as "Support" does in rows 31 and 121, but a type and attribute together
    // select one row.
    EXPECT_TRUE(pairs.emplace(type, row._Attribute).second) << "a second row of " << type << " " << row._Attribute;
    // Slots are filled from the first, without gaps, with identifiers of the platform.
    bool ended = false;
    // Once a null slot is seen, a later filled one is a gap. Identifier, null, identifier fails at
    // the third slot; identifier, null, null passes, and so does a row that is null from the first
    // slot.
    for (const void* slot : row._Interfaces) {
      if (!slot) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "a gap among the interface slots";
      EXPECT_TRUE(known.count(slot)) << "not an interface identifier of the platform";
      used.insert(slot);
    }
  }
  // With each slot already checked against the known set, an equal size means that the two sets
  // are the same. An identifier dropped from its last row would give 40.
  EXPECT_EQ(used.size(), 41u) << "every identifier occurs in some row";
}

// Counts of each value of a column over the 808 rows.
template <class Key, class Get>
std::map<Key, int> CountBy(Get get) {
  std::map<Key, int> counts;
  // A key is created at 0 on first sight and then raised, so a value that occurs nowhere has no
  // entry. Comparing the whole map therefore catches an unexpected value as well as a wrong count.
  for (int i = 1; i <= 808; ++i) ++counts[get(*Table()[i])];
  return counts;
}

TEST(BehaviorTable, CountsOfTheIntegerColumns) {
  using Counts = std::map<int, int>;
  // In this test and the next one the expected counts of each column add up to 808. A change of
  // one row's value therefore changes two numbers: the one it leaves and the one it joins.
  EXPECT_EQ(CountBy<int>([](const VYKTezBehaviorAttribute& r) { return r._Position; }),
            (Counts{{0, 622}, {1, 62}, {2, 45}, {3, 34}, {4, 23}, {5, 9}, {6, 5}, {7, 3}, {8, 2}, {9, 2}, {10, 1}}));
  EXPECT_EQ(CountBy<int>([](const VYKTezBehaviorAttribute& r) { return r._Int2; }),
            (Counts{{0, 683}, {1, 62}, {2, 32}, {3, 20}, {4, 5}, {5, 3}, {6, 2}, {7, 1}}));
  EXPECT_EQ(CountBy<int>([](const VYKTezBehaviorAttribute& r) { return r._Int3; }),
            (Counts{{0, 756}, {1, 40}, {2, 12}}));
  EXPECT_EQ(CountBy<int>([](const VYKTezBehaviorAttribute& r) { return r._Int4; }), (Counts{{0, 784}, {1, 24}}));
  EXPECT_EQ(CountBy<int>([](const VYKTezBehaviorAttribute& r) { return r._Int5; }),
            (Counts{{-3, 1}, {-1, 65}, {0, 522}, {1, 89}, {2, 109}, {3, 22}}));
  // The count of 24 does not tell where the ones are. This confines them to the 29 rows from 673
  // to 701; the other five rows of that stretch hold 0.
  for (int i = 1; i <= 808; ++i) {
    if (Table()[i]->_Int4 == 1) {
      EXPECT_TRUE(i >= 673 && i <= 701) << "row " << i << " has int4 1";
    }
  }
}

TEST(BehaviorTable, CountsOfTheTextColumns) {
  using Counts = std::map<std::string, int>;
  // The texts are copied into strings so that they are grouped by content; with the raw pointers
  // as keys the map would group them by address. The copy needs the texts to be non-null, which
  // EveryRowIsWellFormed asserts.
  EXPECT_EQ(CountBy<std::string>([](const VYKTezBehaviorAttribute& r) { return std::string(r._ValueKind); }),
            (Counts{{"", 557},
                    {"Point", 51},
                    {"Length", 38},
                    {"Surface", 34},
                    {"Curve", 31},
                    {"Direction", 29},
                    {"Wireframe", 26},
                    {"Angle", 12},
                    {"Real", 11},
                    {"Plane", 8},
                    {"Line", 7},
                    {"Feature", 3},
                    {"Radius", 1}}));
  // Several words occur in both text columns but with different counts, such as "Surface" with 34
  // value kinds and 32 families, or "Direction" with 29 and 1. Exchanging the two columns would
  // show here.
  EXPECT_EQ(CountBy<std::string>([](const VYKTezBehaviorAttribute& r) { return std::string(r._Family); }),
            (Counts{{"", 665},
                    {"Surface", 32},
                    {"Wireframe", 24},
                    {"Feature", 17},
                    {"Curve", 17},
                    {"HUXPlane", 11},
                    {"HUXCircle", 10},
                    {"HUXPoint", 8},
                    {"HUXLine", 8},
                    {"HUXTransformation", 6},
                    {"HUXSweep", 4},
                    {"Line", 2},
                    {"Visualizable", 2},
                    {"Direction", 1},
                    {"3DTag", 1}}));
}

TEST(BehaviorTable, RowsAndLateTypesByCatalogFile) {
  struct Expected {
    int lateTypes, rows;
  };
  // The row counts add up to 808 and the late types to 184, so a row moved to another file
  // disturbs two entries.
  const std::map<std::string, Expected> expected = {
      {kHybridShape, {160, 721}},
      {"VYKBIWDesignCatalogueStartUps.feat", {12, 25}},
      {"VYKHUXDraft.feat", {4, 24}},
      {"VYKHUXBead.feat", {1, 11}},
      {"VYKHUXAdvancedStamp.feat", {1, 11}},
      {"VYKBIWHoleForVolume.feat", {1, 7}},
      {"VYKHUXXLoft.feat", {1, 3}},
      {"HUX3DTag.feat", {1, 2}},
      {"VYKHUXSymbolicGroupResult.feat", {1, 2}},
      {"VYKHUXSharedElement.feat", {1, 1}},
      {"VYK3DAppConceptPositioning.feat", {1, 1}},
  };
  std::map<std::string, int> rows;
  std::map<std::string, std::set<std::string>> types;
  std::set<std::string> allTypes;
  for (int i = 1; i <= 808; ++i) {
    const VYKTezBehaviorAttribute& row = *Table()[i];
    std::string q = row._QualifiedType;
    // The 4 covers the two backquotes round the type, the at sign and the backquote that opens the
    // file; the closing one is removed next. This relies on the form that EveryRowIsWellFormed
    // checks and does not test it again.
    std::string file = q.substr(std::string(row._LateType).size() + 4, std::string::npos);
    file.pop_back();
    ++rows[file];
    types[file].insert(row._LateType);
    allTypes.insert(row._LateType);
  }
  // This equals the sum of the late types per file (160 + 12 + 4 + 8), so no late type is spread
  // over two files.
  EXPECT_EQ(allTypes.size(), 184u);
  // Compared before the loop, because looking up a missing file in the loop would add it with a
  // count of 0 and could make the sizes agree.
  EXPECT_EQ(rows.size(), expected.size());
  for (const auto& [file, e] : expected) {
    SCOPED_TRACE(file);
    EXPECT_EQ(rows[file], e.rows);
    EXPECT_EQ(static_cast<int>(types[file].size()), e.lateTypes);
  }
}

TEST(BehaviorTable, RowsByInterfaceList) {
  // How many rows carry each recurring list exactly: a shifted or truncated interface column
  // moves rows from one list to another.
  const struct {
    // The label is there for the failure message, since many lists differ in a single entry. The
    // list is held by pointer to the constants above.
    const char* label;
    const Itfs* list;
    int rows;
  } cases[] = {{"N", &N, 223},   {"CV", &CV, 81},  {"P", &P, 79},    {"S", &S, 61},   {"D", &D, 48},
               {"O", &O, 33},    {"F", &F, 28},    {"PL", &PL, 15},  {"LW", &LW, 15}, {"AX", &AX, 13},
               {"L", &L, 12},    {"R", &R, 11},    {"W", &W, 9},     {"RP", &RP, 9},  {"G", &G, 9},
               {"DL", &DL, 8},   {"Z", &Z, 7},     {"ZCS", &ZCS, 6}, {"RS", &RS, 6},  {"PC", &PC, 5},
               {"CST", &CST, 5}, {"ZPC", &ZPC, 5}, {"FRS", &FRS, 5}, {"PZ", &PZ, 4},  {"ZPF", &ZPF, 4},
               {"ZP", &ZP, 4}};
  // The 26 lists above account for 705 rows and the rows without interfaces for 7. The remaining
  // 96 carry other lists, whose counts are gathered here but not compared.
  std::map<std::vector<std::string>, int> byList;
  std::vector<int> without;
  for (int i = 1; i <= 808; ++i) {
    Itfs list = InterfacesOf(*Table()[i]);
    ++byList[Names(list)];
    if (list.empty()) without.push_back(i);
  }
  // A list that no row carries is looked up as 0, so it fails against its expected count like any
  // other difference.
  for (const auto& c : cases) EXPECT_EQ(byList[Names(*c.list)], c.rows) << c.label;
  // The exact rows are given, not just how many. Rows 580 and 611 are also written out in full
  // above.
  EXPECT_EQ(without, (std::vector<int>{580, 581, 582, 583, 611, 703, 723}));
}

TEST(BehaviorTable, TerminatorHasEmptyTextsNoIntegersAndNoInterfaces) {
  const VYKTezBehaviorAttribute& end = *Table()[809];
  for (const char* text : {end._QualifiedType, end._LateType, end._Attribute, end._ValueKind, end._Family}) {
    ASSERT_NE(text, nullptr) << "the terminator's texts are empty, not null";
    EXPECT_STREQ(text, "");
  }
  // Joined bit by bit, the five values give 0 when each of them is 0. A sum would not do: 1 and -1
  // would cancel out.
  EXPECT_EQ(end._Position | end._Int2 | end._Int3 | end._Int4 | end._Int5, 0);
  EXPECT_TRUE(InterfacesOf(end).empty());
}

TEST(BehaviorTable, PositionsOutsideTheTableAreBrokenInvariants) {
  // Has to be alive while the positions are tried: it makes a broken invariant arrive as the
  // exception caught below, so that the test can go on to the next position.
  vyktest::FatalErrorTrap trap;
  // 0 and 810 are the nearest positions outside the table on either side, because 809, the
  // terminator, is still valid.
  for (int at : {0, -1, 810}) {
    SCOPED_TRACE(at);
    try {
      (void)Table()[at];
      ADD_FAILURE() << "operator[] returned";
    } catch (const vyktest::FatalErrorCaught& e) {
      // The text holds the condition and its place in the header, so moving or rewording that
      // assertion means changing this expectation too.
      EXPECT_STREQ(e.what(), "AssertionFailed:iPos > 0 && iPos <= _Size VYKTezBehaviorAttributesList.h 62");
    }
  }
  // The first and the last valid position still answer after the three failures.
  EXPECT_STREQ(Table()[1]->_Attribute, "bloc_children");
  EXPECT_STREQ(Table()[809]->_LateType, "");
}

TEST(BehaviorTable, StorageGrewOnceFromItsInnerCapacity) {
  // 809 records in inner storage of 577 doubled once: 1154, on the heap. Another inner size,
  // or another growth rule, gives another capacity or keeps the inner storage.
  EXPECT_EQ(Table().Capacity(), 1154);
  EXPECT_FALSE(Table().UsesInnerStorage());
}

TEST(BehaviorTable, DeclareAppendsAtTheEndAndGrowsOnlyWhenFull) {
  FreshList list;
  // The new list fills itself with the same 809 records, so the capacity is already 1154 and there
  // is room for 345 more.
  ASSERT_EQ(list.Size(), 809);
  HRESULT status = list.Declare("`TstType`@`Tst.feat`", "TstType", "TstAttribute", 2, 3, 4, 5, -6, "Point", "TstFamily",
                                &IID_VYKPoint, &IID_VYKISpecObject, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(SUCCEEDED(status));
  // The record is found through the status value itself, which ties the details checked below to
  // this one call. The place it holds follows the source of Declare and changes when its return
  // moves.
  const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
  ASSERT_NE(record, nullptr) << "the status is made by VYKError::GetReturn";
  EXPECT_TRUE(record->success);
  EXPECT_EQ(record->file, "VYKTezBehaviorAttributesList");
  EXPECT_EQ(record->line, 1367);
  EXPECT_EQ(record->errorKind, "");

  ASSERT_EQ(list.Size(), 810);
  const VYKTezBehaviorAttribute& added = *list[810];
  EXPECT_STREQ(added._LateType, "TstType");
  EXPECT_STREQ(added._Attribute, "TstAttribute");
  EXPECT_EQ(added._Int5, -6);
  // Of the eleven interface arguments, the nine nulls are dropped by InterfacesOf, leaving the two
  // given ones in their order.
  EXPECT_EQ(InterfacesOf(added), (Itfs{&IID_VYKPoint, &IID_VYKISpecObject}));
  EXPECT_STREQ(list[809]->_LateType, "") << "the terminator stays where it was";

  // Runs from 810 to 1154 records. The last pass fills the final free place, and the capacity must
  // still be 1154 then: being full does not cause growth, the next record does.
  while (list.Size() < 1154) {
    list.Declare("", "TstFill", "", 0, 0, 0, 0, 0, "", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(list.Capacity(), 1154) << "grew before it was full, at " << list.Size();
  }
  list.Declare("", "TstLast", "", 0, 0, 0, 0, 0, "", "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr, nullptr);
  // Record 1155 no longer fits, so the capacity doubles from 1154 to 2308.
  EXPECT_EQ(list.Capacity(), 2308);
  EXPECT_EQ(list.Size(), 1155);
  EXPECT_STREQ(list[1]->_Attribute, "bloc_children") << "records survive the growth in their order";
  EXPECT_STREQ(list[810]->_LateType, "TstType");
  EXPECT_STREQ(list[1155]->_LateType, "TstLast");
  EXPECT_EQ(Table().Size(), 809) << "the singleton is another list";
}

// Reads the pointers back.
struct ReadableList : VYKTezRecordPointerList<int, 4> {
  using VYKTezRecordPointerList::At;
};

TEST(RecordPointerList, UsesItsInnerStorageUntilFullThenDoubles) {
  // The list holds the addresses, not the numbers, so the values can all be 0. There must be as
  // many elements as the largest count in the steps, 9.
  int values[9] = {};
  ReadableList list;
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_TRUE(list.UsesInnerStorage());
  // Each pair of steps stands on the two sides of a limit: 4 pointers still fit the inner storage
  // and the fifth moves them to a capacity of 8, then 8 fit and the ninth gives 16.
  const struct {
    int count, capacity;
    bool inner;
  } steps[] = {{1, 4, true}, {4, 4, true}, {5, 8, false}, {8, 8, false}, {9, 16, false}};
  // Kept across the steps, so one list grows all the way: the steps append 1, 3, 1, 3 and 1
  // pointers.
  int appended = 0;
  for (const auto& s : steps) {
    while (appended < s.count) list.Append(&values[appended++]);
    SCOPED_TRACE(s.count);
    EXPECT_EQ(list.Count(), s.count);
    EXPECT_EQ(list.Capacity(), s.capacity);
    EXPECT_EQ(list.UsesInnerStorage(), s.inner);
    // Reads back the pointers from earlier steps too, which shows that growth kept them and their
    // order. Positions start at 0 here, unlike those of the table's operator[].
    for (int i = 0; i < s.count; ++i) EXPECT_EQ(list.At(i), &values[i]) << "pointer " << i;
  }
}

}  // namespace
