// The picked grid plane: its class and registrations, its axes and normal on grids of every
// kind, its type codes and alias, and every surface operation it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKIAlias.h"
#include "VYKIRepBRepWYDGridPlane.h"
#include "VYKPlane.h"
#include "VYKTezRepBRepGridPlaneImpl.h"
#include "geometry_rows.h"
#include "grid_pick_support.h"

namespace hux_test {
// Picks grid planes on a real part and checks their axes, normal, type codes and alias, then that
// the surface operations refuse. The two grid directions supply the answers: one lies in the
// plane, the other is its normal, and their cross product N is the second axis. Output arguments
// start from marker values, so that a test can tell a written result from one left alone. The
// template here builds the table of surface operations that the last test walks through.
template <class C>
std::vector<GeometryRow<C>> SurfaceRows() {
  // VYKSurface.def is included with VYK_OPERATION standing for the row macro, so each operation it
  // lists becomes one row. The macro is undefined again afterwards so that a later inclusion can
  // give it another meaning.
  return {
#define VYK_OPERATION HUX_TEST_GEOMETRY_ROW
#include "VYKSurface.def"
#undef VYK_OPERATION
  };
}
}  // namespace hux_test

namespace {

using Lines = std::vector<std::string>;
using Plane = VYKTezRepBRepGridPlaneImpl;

struct GridPlaneObject : hux_test::AuditedTest {};

TEST_F(GridPlaneObject, IsAClassOfTheAccessObjectServedOnItsOwnType) {
  VYKMetaClass* meta = Plane::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKTezRepBRepGridPlaneImpl");
  EXPECT_EQ(meta->GetClassKind(), 1);
  EXPECT_EQ(meta->GetBase(), VYKTezRepBRepAccessImpl::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKNull"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(Plane));
  EXPECT_EQ(Plane::CreateItself(), nullptr);
  // An exact list: unlike the line and the point, the plane has no VYKILinkableObject
  // registration.
  EXPECT_EQ(hux_test::RegisteredInterfaces("VYKTezRepBRepGridPlaneImpl"),
            (Lines{"VYKIAlias", "VYKIConnector", "VYKIFeaturize", "VYKIOrientation", "VYKIPathAccess",
                   "VYKIRepBRepWYDGridPlane", "VYKPlane"}));
}

// The grid directions d1 and d2 go in; first, second and normal are what the plane must answer.
struct AxisCase {
  const char* name;
  int type;
  VYKMathVector d1, d2;
  VYKMathVector first, second, normal;
};

// Type 3 answers d1 as first direction and d2 as normal, and type 4 swaps them. The second
// direction is d1 x d2 made unit length: (2, 0, 0) x (0, 3, 0) = (0, 0, 6) gives (0, 0, 1), while
// first and normal keep their lengths. For parallel directions the product is zero and the
// expected second direction is (1, 0, 0). Type 0 still gets the origin and the second direction.
TEST_F(GridPlaneObject, AxesAndNormalFromTheGridDirections) {
  const VYKMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const VYKMathVector untouched(7, 7, 7);
  const std::vector<AxisCase> cases = {
      {"type 3 on x and y", 3, x, y, x, z, y},
      {"type 4 on x and y", 4, x, y, y, z, x},
      {"directions of length 2 and 3: N normalised", 3, {2, 0, 0}, {0, 3, 0}, {2, 0, 0}, z, {0, 3, 0}},
      {"parallel directions: N is zero", 3, x, {2, 0, 0}, x, x, {2, 0, 0}},
      {"another type leaves first and normal as they came", 0, x, y, untouched, z, untouched},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    hux_test::GridPickPart part;
    part.SetAxis({10, 0, 0}, c.d1, c.d2);
    VYKPlane_var plane = part.Pick<Plane, VYKPlane>({5, 6, 0}, c.type);
    ASSERT_TRUE(plane);
    VYKMathPoint origin(9, 9, 9);
    VYKMathDirection first = untouched, second = untouched;
    plane->GetAxis(origin, first, second);
    EXPECT_EQ(origin, VYKMathPoint(5, 6, 0));
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    VYKMathVector normal = untouched;
    // Reset to the marker, so that GetNormal has to write the origin itself and can't pass on what
    // GetAxis left there.
    origin = VYKMathPoint(9, 9, 9);
    plane->GetNormal(origin, normal);
    EXPECT_EQ(origin, VYKMathPoint(5, 6, 0));
    EXPECT_EQ(normal, c.normal) << "the other grid direction";
  }
}

TEST_F(GridPlaneObject, ThePlaneOfTheElement) {
  hux_test::GridPickPart part;
  part.SetAxis({10, 0, 0}, {2, 0, 0}, {0, 3, 0});
  VYKPlane_var plane = part.Pick<Plane, VYKPlane>({5, 6, 0}, 4);
  VYKMathPlane axis = plane->GetAxis();
  EXPECT_EQ(axis.GetOrigin(), VYKMathPoint(5, 6, 0));
  // Directions (0, 3, 0) and (0, 0, 6), made orthonormal by the plane.
  EXPECT_EQ(axis.GetFirstDirection(), VYKMathVector(0, 1, 0));
  EXPECT_EQ(axis.GetSecondDirection(), VYKMathVector(0, 0, 1));
  // Parallel directions: the plane refuses them and keeps its default directions.
  part.SetAxis({10, 0, 0}, {1, 0, 0}, {3, 0, 0});
  // The plane was picked before the grid's axes changed, so the answer has to come from the grid
  // as it stands at the call.
  VYKMathPlane parallel = plane->GetAxis();
  EXPECT_EQ(parallel.GetOrigin(), VYKMathPoint(5, 6, 0));
  EXPECT_EQ(parallel.GetFirstDirection(), VYKMathPlane().GetFirstDirection());
}

// Without a cartesian grid nothing is written, not even the origin, although the picked point (5,
// 6, 0) is known. A caller can't tell this from the filling forms' return, only from its own
// starting values.
TEST_F(GridPlaneObject, WithoutACartesianGridTheOutputsStay) {
  for (bool noMaster : {true, false}) {
    SCOPED_TRACE(noMaster ? "no master" : "a master that is no grid");
    hux_test::GridPickPart part;
    VYKBaseUnknown_var master = noMaster ? VYKBaseUnknown_var() : VYKBaseUnknown_var(part.workingSupport);
    VYKPlane_var plane = part.Pick<Plane, VYKPlane>({5, 6, 0}, 3, master);
    VYKMathPlane given(VYKMathPoint(1, 2, 3), VYKMathVector(0, 1, 0), VYKMathVector(0, 0, 1));
    plane->GetAxis(given);
    EXPECT_EQ(given.GetOrigin(), VYKMathPoint(1, 2, 3));
    EXPECT_EQ(given.GetFirstDirection(), VYKMathVector(0, 1, 0));
    VYKMathPoint origin(9, 9, 9);
    VYKMathVector normal(7, 7, 7);
    plane->GetNormal(origin, normal);
    EXPECT_EQ(origin, VYKMathPoint(9, 9, 9));
    EXPECT_EQ(normal, VYKMathVector(7, 7, 7));
    // The returning form has no caller's value to leave alone, so it gives a default plane, again
    // without the picked origin.
    VYKMathPlane axis = plane->GetAxis();
    EXPECT_EQ(axis.GetOrigin(), VYKMathPlane().GetOrigin());
    EXPECT_EQ(axis.GetFirstDirection(), VYKMathPlane().GetFirstDirection());
  }
}

TEST_F(GridPlaneObject, DimensionTypeCodesOrientationAndAlias) {
  hux_test::GridPickPart part;
  VYKPlane_var plane = part.Pick<Plane, VYKPlane>({0, 0, 0}, 3);
  EXPECT_EQ(VYKIRepBRepWYDGridPlane_var(plane)->GetDimension(), 2);
  // Code 50331650 belongs to the line's accepted codes and 67108866 to the point's; the plane
  // refuses both.
  for (auto [code, answer] :
       std::vector<std::pair<int, int>>{{1, 1}, {100663298, 1}, {101253124, 1}, {50331650, 0}, {67108866, 0}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(plane->IsATypeOf(code), answer);
  }
  EXPECT_EQ(plane->GetOrientation(), 0);
  VYKIAlias_var alias(plane);
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Plane");
  alias->SetAlias("Renamed");
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Plane");
}

TEST_F(GridPlaneObject, EverySurfaceOperationRefusesThroughThePlaneTie) {
  hux_test::GridPickPart part;
  VYKPlane_var plane = part.Pick<Plane, VYKPlane>({0, 0, 0}, 3);
  int raised = 0;
  for (const auto& row : hux_test::SurfaceRows<VYKSurface>()) {
    // This one answers 0 instead of raising, as the test above shows, so it is left out of the
    // loop and of the count.
    if (row.name == "GetOrientation") continue;
    SCOPED_TRACE(row.name);
    hux_test::RaiseOutcome o = hux_test::Outcome([&] { row.call(plane.Get()); });
    EXPECT_EQ(o.error, "impossible");
    EXPECT_NE(o.file.find("VYKTezRepBRepGridPlaneImpl"), std::string::npos) << o.file;
    EXPECT_EQ(o.hooks, hux_test::HookFor(o));
    ++raised;
  }
  hux_test::RaiseOutcome setAxis = hux_test::Outcome([&] { plane->SetAxis(VYKMathPlane()); });
  EXPECT_EQ(setAxis.error, "impossible");
  // SetAxis is called by hand because it isn't counted among the surface rows: 75 rows and this
  // one make 76.
  EXPECT_EQ(raised + 1, 76);
  // The forwarders raise from their twin.
  VYKSoftwareConfiguration* config = new VYKSoftwareConfiguration;
  // Equal source lines mean that both calls ended at the same raising statement.
  EXPECT_EQ(hux_test::Outcome([&] { plane->FindLinear(config, 1); }).line,
            hux_test::Outcome([&] { plane->IsLinear(1); }).line);
  VYKSurParam p;
  EXPECT_EQ(hux_test::Outcome([&] { plane->ComputeParam(config, {}, p, {}); }).line,
            hux_test::Outcome([&] { plane->GetParam({}, p, {}); }).line);
  config->Release();
  // Among the base operations, the surface forms.
  VYKGeoQuery query;
  VYKMathBox box;
  // These overloads take surface limits and refuse with the other kind of error, not yet
  // implemented instead of impossible.
  EXPECT_EQ(hux_test::Outcome([&] { plane->PropagateQuery(query, VYKSurLimits()); }).error, "not yet");
  EXPECT_EQ(hux_test::Outcome([&] { plane->GetAdvancedBox(VYKSurLimits(), 0, box); }).error, "not yet");
}

}  // namespace
