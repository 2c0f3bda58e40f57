// The attribute-exposure table: its shape, rows spread over it, the three rows that name the late
// types declaring their attributes, the counts of its integer columns, growth, statuses and
// broken invariants.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "VYKError.h"
#include "VYKTesting.h"
#include "VYKTezBehaviorAttributesList.h"
#include "VYKTezExposedAttributesList.h"

namespace {

// The shared singleton by reference. The tests here only read it, and those that append use a
// FreshList, because the row counts and capacity checked elsewhere would shift if a row were
// declared on it.
VYKTezExposedAttributesList& Table() { return *VYKTezExposedAttributesList::GetExposedAttributesList(); }

// A separate list that a test may grow. Its construction already fills in the 90 rows, which is
// why the first Declare on it gives row 91.
struct FreshList : VYKTezExposedAttributesList {};

struct Expected {
  // Position in the table, counted from 1. ExpectRow uses it for the trace text alone, so the
  // caller has to pass the row found at this same position.
  int at;
  const char* lateType;
  const char* exposedName;
  const char* attribute;
  // Compared with _Index, _Int2 and _Int3 in that order.
  int index, int2, int3;
};

void ExpectRow(const VYKTezExposedAttribute& row, const Expected& e) {
  SCOPED_TRACE("row " + std::to_string(e.at));
  // A null text ends the check of this row. The assertion returns from ExpectRow and not from the
  // test, so a loop over several rows goes on to the next one.
  ASSERT_TRUE(row._LateType && row._ExposedName && row._Attribute);
  EXPECT_STREQ(row._LateType, e.lateType);
  EXPECT_STREQ(row._ExposedName, e.exposedName);
  EXPECT_STREQ(row._Attribute, e.attribute);
  EXPECT_EQ(row._Index, e.index);
  EXPECT_EQ(row._Int2, e.int2);
  EXPECT_EQ(row._Int3, e.int3);
}

TEST(ExposedTable, IsOneSingletonOf90RowsWithoutTerminator) {
  VYKTezExposedAttributesList* first = VYKTezExposedAttributesList::GetExposedAttributesList();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(VYKTezExposedAttributesList::GetExposedAttributesList(), first);
  EXPECT_EQ(VYKTezExposedAttributesList::pExposedAttributesList, first);
  EXPECT_EQ(first->Size(), 90);
  // Positions run from 1, so 90 is the last valid one and reading it stays within the bounds that
  // operator[] asserts.
  EXPECT_STRNE((*first)[90]->_LateType, "") << "the last row is a row, not a terminator";
}

TEST(ExposedTable, RowsSpreadOverTheTable) {
  const Expected rows[] = {
      {1, "HUXPointCoord", "X", "Values", 1, 1, 4},
      {3, "HUXPointCoord", "Z", "Values", 3, 1, 4},
      {4, "HUXPointOnCurve", "Type", "", 0, 1, 1},
      {14, "HUXLineAngle", "Geodesic", "", 0, 1, 2},
      {26, "HUXPlane", "PosX", "Position", 1, 0, 6},
      {31, "HUXPlaneEquation", "C", "Ratio", 3, 1, 3},
      {35, "HUXCircle", "EndAngle", "Angle", 2, 0, 5},
      {50, "HUXGridSet", "Inversion", "", 0, 0, 2},
      {62, "HUXCurvePar", "Geodesic", "", 0, 1, 1},
      {72, "HUXIntersect", "IntersectSolutionPoint", "", 0, 1, 1},
      {75, "HUXTrim", "Simplify", "", 0, 1, 2},
      {77, "HUXCorner", "Orientation2", "", 0, 1, 1},
      {81, "HUXExtremum", "ExtremumType", "", 0, 1, 1},
      {87, "HUXReflectLine", "OrientationDirection", "", 0, 1, 1},
      {88, "HUXSilhouette", "OrientationDirection", "", 0, 1, 1},
      {90, "HUXSweepSegment", "Length2", "Length", 2, 1, 4},
  };
  // The expected rows are sparse, so each is fetched by its own position and not by its place in
  // the array.
  for (const Expected& e : rows) ExpectRow(*Table()[e.at], e);
}

TEST(ExposedTable, RowsSeventyEightToEightyNameTheTypesThatDeclareTheirAttributes) {
  // Each exposes a whole attribute; the late type is the one whose catalog declares it, so that
  // the exposure can match a feature at all.
  const Expected rows[] = {
      {78, "HUXInverse", "InverseOrientation", "", 0, 1, 1},
      {79, "HUXCorner", "Trim", "", 0, 1, 1},
      {80, "HUXDirection", "DirType", "", 0, 1, 1},
  };
  for (const Expected& e : rows) ExpectRow(*Table()[e.at], e);

  // The attribute-behaviour table knows these types; the names they replaced are unknown.
  std::set<std::string> behaviorTypes;
  // The second table serves as an independent witness: a misspelt late type in the exposure table
  // would still match an equally misspelt expectation above, but would not be found among these
  // types.
  VYKTezBehaviorAttributesList& behavior = *VYKTezBehaviorAttributesList::GetBehaviorAttributesList();
  for (int i = 1; i <= behavior.Size(); ++i) behaviorTypes.insert(behavior[i]->_LateType);
  for (const Expected& e : rows) EXPECT_TRUE(behaviorTypes.count(e.lateType)) << e.lateType;
  // The scan covers the whole table and not just rows 78 to 80, so that an old spelling cannot
  // turn up in another row.
  for (int i = 1; i <= Table().Size(); ++i) {
    std::string type = Table()[i]->_LateType;
    EXPECT_TRUE(type != "HUXCornse" && type != "HUXDirecer" && type != "HUXInvertion") << "row " << i << " " << type;
  }
}

TEST(ExposedTable, CountsOfTheIntegerColumns) {
  std::map<int, int> int2, int3;
  std::set<int> int2Zero;
  for (int i = 1; i <= 90; ++i) {
    const VYKTezExposedAttribute& row = *Table()[i];
    // A map entry starts at zero when its key is first met, so a value nobody expected shows up as
    // an additional entry and fails the comparison of the whole map.
    ++int2[row._Int2];
    ++int3[row._Int3];
    if (row._Int2 == 0) int2Zero.insert(i);
    // A whole attribute has no index; an element has one, from 1.
    if (*row._Attribute) {
      // An attribute text means that the row exposes one element of a list: HUXPlane's PosX, for
      // example, is element 1 of "Position".
      EXPECT_GE(row._Index, 1) << "row " << i;
    } else {
      EXPECT_EQ(row._Index, 0) << "row " << i;
    }
  }
  // The two counts add up to the 90 rows, and the 8 zeros are the same rows whose positions are
  // gathered in int2Zero.
  EXPECT_EQ(int2, (std::map<int, int>{{0, 8}, {1, 82}}));
  EXPECT_EQ(int3, (std::map<int, int>{{1, 57}, {2, 8}, {3, 3}, {4, 17}, {5, 2}, {6, 3}}));
  // The grids, and the elements of "Position" and "Angle".
  EXPECT_EQ(int2Zero, (std::set<int>{26, 27, 28, 34, 35, 50, 51, 52}));
}

TEST(ExposedTable, StorageGrewOnceFromItsInnerCapacity) {
  // 90 records in inner storage of 87 doubled once.
  EXPECT_EQ(Table().Capacity(), 174);
  // Once the capacity has passed 87 the records can no longer lie in the inner storage, so both
  // expectations describe the same single growth.
  EXPECT_FALSE(Table().UsesInnerStorage());
}

TEST(ExposedTable, DeclareAppendsAndGrowsOnlyWhenFull) {
  // Starts with 90 rows in a capacity of 174, which leaves room for 84 more before the next
  // growth.
  FreshList list;
  HRESULT status = list.Declare("TstType", "TstName", "TstList", 2, 0, 3);
  const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
  ASSERT_NE(record, nullptr) << "the status is made by VYKError::GetReturn";
  EXPECT_TRUE(SUCCEEDED(status));
  EXPECT_TRUE(record->success);
  EXPECT_EQ(record->file, "VYKTezExposedAttributesList");
  // The status records the source line where it was made, so moving that statement in
  // VYKTezExposedAttributesList changes the number expected here.
  EXPECT_EQ(record->line, 192);
  ASSERT_EQ(list.Size(), 91);
  ExpectRow(*list[91], {91, "TstType", "TstName", "TstList", 2, 0, 3});

  // Fills positions 92 to 174. Checking the capacity after each append also covers the moment when
  // the list is exactly full, at 174 of 174, where it must not have grown yet.
  while (list.Size() < 174) {
    list.Declare("TstFill", "", "", 0, 0, 0);
    ASSERT_EQ(list.Capacity(), 174) << "grew before it was full, at " << list.Size();
  }
  // The 175th record is the first that does not fit, and the capacity doubles from 174 to 348.
  list.Declare("TstLast", "", "", 0, 0, 0);
  EXPECT_EQ(list.Capacity(), 348);
  EXPECT_STREQ(list[1]->_ExposedName, "X") << "records survive the growth in their order";
  EXPECT_STREQ(list[175]->_LateType, "TstLast");
  EXPECT_EQ(Table().Size(), 90) << "the singleton is another list";
}

TEST(ExposedTable, PositionsOutsideTheTableAreBrokenInvariants) {
  // Turns the fatal error of a failed assertion into the exception caught below, so it has to live
  // for the whole loop.
  vyktest::FatalErrorTrap trap;
  // The nearest positions outside the valid range 1 to 90, one at each end.
  for (int at : {0, 91}) {
    SCOPED_TRACE(at);
    try {
      (void)Table()[at];
      // Reached only if operator[] came back normally. Without this line a missing bounds check
      // would let the test pass.
      ADD_FAILURE() << "operator[] returned";
    } catch (const vyktest::FatalErrorCaught& e) {
      // The text holds the asserted condition, the header and its line, so editing the header
      // above that assertion changes what is expected here.
      EXPECT_STREQ(e.what(), "AssertionFailed:iPos > 0 && iPos <= _Size VYKTezExposedAttributesList.h 45");
    }
  }
}

}  // namespace
