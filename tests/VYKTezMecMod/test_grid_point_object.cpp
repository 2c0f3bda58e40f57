// The picked grid point: its class and registrations, its coordinates as picked, its type
// codes, its dimension and alias, and the geometric-object operations through its point tie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKIAlias.h"
#include "VYKIRepBRepWYDGridPoint.h"
#include "VYKPoint.h"
#include "VYKTesting.h"
#include "VYKTezRepBRepGridPointImpl.h"
#include "geometry_rows.h"
#include "grid_pick_support.h"

namespace {

using Lines = std::vector<std::string>;

// Picks grid points and checks that they report the position that was picked, whatever becomes of
// the grid afterwards. The coordinate readers all go through one virtual method, which a derived
// class in the tests overrides to prove it. The base operations are then run through the VYKPoint
// interface, against the same answer table that serves the access object, to show that the
// interface passes answers and refusals on unchanged.
struct GridPointObject : hux_test::AuditedTest {};

TEST_F(GridPointObject, IsAClassOfTheAccessObjectServedOnItsOwnType) {
  VYKMetaClass* meta = VYKTezRepBRepGridPointImpl::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKTezRepBRepGridPointImpl");
  EXPECT_EQ(meta->GetClassKind(), 1);
  EXPECT_EQ(meta->GetBase(), VYKTezRepBRepAccessImpl::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKNull"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(VYKTezRepBRepGridPointImpl));
  EXPECT_EQ(VYKTezRepBRepGridPointImpl::CreateItself(), nullptr);
  // Compared in order and in full, so a change to the registered interfaces has to be made here as
  // well.
  EXPECT_EQ(hux_test::RegisteredInterfaces("VYKTezRepBRepGridPointImpl"),
            (Lines{"VYKIAlias", "VYKIConnector", "VYKIFeaturize", "VYKILinkableObject", "VYKIOrientation",
                   "VYKIPathAccess", "VYKIRepBRepWYDGridPoint", "VYKPoint"}));
}

TEST_F(GridPointObject, AnswersThePickedPointNotAGridNode) {
  hux_test::GridPickPart part;
  VYKPoint_var point = part.Pick<VYKTezRepBRepGridPointImpl, VYKPoint>({12.5, -3.0, 0.0}, 0);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->GetX(), 12.5);
  EXPECT_EQ(point->GetY(), -3.0);
  EXPECT_EQ(point->GetZ(), 0.0);
  // Each variable starts from a value other than its expected one: z is to become 0, so it starts
  // at 7.
  double x = 0, y = 0, z = 7;
  point->GetCoord(x, y, z);
  EXPECT_EQ(VYKMathPoint(x, y, z), VYKMathPoint(12.5, -3.0, 0.0));
  VYKMathPoint filled(1, 1, 1);
  point->GetMathPoint(filled);
  EXPECT_EQ(filled, VYKMathPoint(12.5, -3.0, 0.0));
  EXPECT_EQ(point->GetMathPoint(), VYKMathPoint(12.5, -3.0, 0.0));
  // One tie per interface, reused, standing for the object.
  EXPECT_EQ(VYKPoint_var(point).Get(), point.Get());
  VYKIRepBRepWYDGridPoint_var grid(point);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetDimension(), 0);
  EXPECT_EQ(grid->GetImpl(), point->GetImpl());
  // The master gone, the coordinates are still answered.
  part.doc->Close();
  // The point is stored in the object itself, so closing the document that holds the grid doesn't
  // affect it.
  EXPECT_EQ(point->GetX(), 12.5);
}

// A class derived from the point that moves its point: every reader follows.
class MovedPoint : public VYKTezRepBRepGridPointImpl {
 public:
  using VYKTezRepBRepGridPointImpl::VYKTezRepBRepGridPointImpl;
  // Declaring this overload hides the base's others of the same name; the using declaration below
  // brings them back, and the call of the filling form on a MovedPoint needs it.
  VYKMathPoint GetMathPoint() override { return {4.0, 5.0, 6.0}; }
  using VYKTezRepBRepGridPointImpl::GetMathPoint;
};

// The object is made with (1, 2, 3) but its override answers (4, 5, 6). A reader that took the
// stored point directly would give 1, 2 or 3, so the coordinates have to be read through the
// virtual call, and a new reader should do the same.
TEST_F(GridPointObject, TheReadersGoThroughGetMathPoint) {
  VYKMathPoint at(1, 2, 3);
  VYKSmartPtr<MovedPoint> moved =
      VYKSmartPtr<MovedPoint>::Adopt(new MovedPoint(VYKBaseUnknown_var(), at, VYKMfGridPoint));
  EXPECT_EQ(moved->GetX(), 4.0);
  EXPECT_EQ(moved->GetY(), 5.0);
  EXPECT_EQ(moved->GetZ(), 6.0);
  double x = 0, y = 0, z = 0;
  moved->GetCoord(x, y, z);
  EXPECT_EQ(VYKMathPoint(x, y, z), VYKMathPoint(4, 5, 6));
  VYKMathPoint filled;
  moved->GetMathPoint(filled);
  EXPECT_EQ(filled, VYKMathPoint(4, 5, 6));
}

TEST_F(GridPointObject, TypeCodesOfAPoint) {
  hux_test::GridPickPart part;
  VYKPoint_var point = part.Pick<VYKTezRepBRepGridPointImpl, VYKPoint>({0, 0, 0}, 0);
  // Only 1 and 67108866 are accepted. The other large codes are ones that the line or the plane
  // accepts.
  for (auto [code, answer] : std::vector<std::pair<int, int>>{
           {1, 1}, {67108866, 1}, {0, 0}, {2, 0}, {50331650, 0}, {100663298, 0}, {55574531, 0}, {101253124, 0}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(point->IsATypeOf(code), answer);
  }
}

TEST_F(GridPointObject, TheAliasIsTheCatalogTextAndStays) {
  hux_test::GridPickPart part;
  // The alias interface is asked for directly at the pick, without going through VYKPoint.
  VYKIAlias_var alias = part.Pick<VYKTezRepBRepGridPointImpl, VYKIAlias>({0, 0, 0}, 0);
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Point");
  alias->SetAlias("Renamed");
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Point");
}

TEST_F(GridPointObject, TheBaseOperationsThroughThePointTie) {
  hux_test::GridPickPart part;
  VYKPoint_var point = part.Pick<VYKTezRepBRepGridPointImpl, VYKPoint>({0, 0, 0}, 0);
  // Calls go through the general geometry type, so each row reaches the object by way of the point
  // interface.
  VYKGeometry* geometry = point.Get();
  for (const auto& row : hux_test::GeometryBaseRows<VYKGeometry>()) {
    if (row.name == "IsATypeOf") continue;  // the point's own answer
    SCOPED_TRACE(row.name);
    const hux_test::GeometryAnswer expected = hux_test::GridGeometryAnswers().at(row.name);
    vyktest::Journal journal;
    // The error is caught for each row, so one refusal doesn't end the loop; it is flushed once
    // its kind has been checked.
    VYKError* err = vyktest::CatchPlatformError([&] { row.call(geometry); });
    if (expected == hux_test::GeometryAnswer::Impossible || expected == hux_test::GeometryAnswer::NotYet) {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf(hux_test::ErrorKindOf(expected)));
      EXPECT_EQ(journal.Lines("VYKMmrBftier").size(), 1u);
      err->Flush();
    } else {
      EXPECT_EQ(err, nullptr);
    }
  }
  // Addresses are compared: the answer must be the shared default tolerance object, not a copy
  // with equal values.
  EXPECT_EQ(&point->GetToleranceObject(), &VYKGetDefaultTolerance());
}

}  // namespace
