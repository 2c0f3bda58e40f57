// The stand-in geometry that the datum features are built with: math planes, the part's
// geometry factory (points, lines, planes, their limits, removal), the vertex, wire and skin
// operators and the bodies they build, read back cell by cell; the degenerate inputs that are
// refused with nothing made; and the naming services (alias, spec-modeler name).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "VYKBody.h"
#include "VYKEdge.h"
#include "VYKFace.h"
#include "VYKGeoFactory.h"
#include "VYKIAlias.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKMathError.h"
#include "VYKMathPlane.h"
#include "VYKOsmSetName.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPGMCreateTopVertex.h"
#include "VYKPGMCreateTopWire.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKTesting.h"
#include "VYKTopData.h"
#include "VYKVertex.h"

namespace {

constexpr double kEps = 1e-12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Members initialise in declaration order, and each one needs the one before. The destructor body
// closes the document first; the factory, container and document references are released after it.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* type) {
    // The catalog is opened before the instantiation below names it. The temporary adopts the
    // returned reference and releases it at the end of the statement.
    VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "VYKIContainer"));
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, "VYKHybridShape.feat", ""));
  }
};

struct Geometry : ::testing::Test {
  // The fixture is built before the test body runs, so the starting count is taken before any Part
  // exists.
  vyktest::LiveObjectAudit audit;
  // TearDown runs after the test body has returned, when its Part and other locals are already
  // destroyed. Whatever is still counted then is a leak.
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0) << "objects left once the document is closed"; }
};

// Coordinates are compared within an absolute 1e-12, since normalised directions and evaluated
// points carry rounding.
void ExpectPoint(const VYKMathPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.GetX(), x, kEps);
  EXPECT_NEAR(p.GetY(), y, kEps);
  EXPECT_NEAR(p.GetZ(), z, kEps);
}
void ExpectVector(const VYKMathVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.GetX(), x, kEps);
  EXPECT_NEAR(v.GetY(), y, kEps);
  EXPECT_NEAR(v.GetZ(), z, kEps);
}

// The platform error that `body` raises: its kind and message key; the error is flushed.
template <class Body>
std::pair<std::string, std::string> RaisedBy(Body&& body) {
  VYKError* err = vyktest::CatchPlatformError(body);
  // Two empty strings mean that nothing was raised, so a test that expects a kind or key fails on
  // the comparison instead of on a null pointer.
  if (!err) return {"", ""};
  // Kind and key are copied into strings before the error is flushed.
  std::pair<std::string, std::string> what{err->IsA(), err->GetMessageKey()};
  err->Flush();
  return what;
}

// A new software configuration, released with the holder.
struct Configuration {
  // Declare the holder before the VYKTopData that is given `p`: locals go in reverse order, so the
  // configuration is then released last.
  VYKSoftwareConfiguration* p = new VYKSoftwareConfiguration;
  ~Configuration() { p->Release(); }
};

// Goes from the vertex to the point it lies on and reads that point's coordinates; the vertex must
// not be null.
VYKMathPoint PointOf(const VYKVertex_var& vertex) { return vertex->GetPoint()->GetMathPoint(); }

// --- Math planes ---------------------------------------------------------------------------

TEST(MathPlane, KeepsAnOrthonormalFrameInTheOrderOfItsDirections) {
  struct Case {
    const char* name;
    VYKMathVector first, second;
    VYKMathVector u, v, normal;
  } cases[] = {
      // The three reference planes of a new part, each spanned in its own order.
      {"xy", {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"yz", {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {"zx", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      // Lengths do not matter, and the second direction loses its part along the first.
      {"scaled, slanted", {0, 0, 3}, {2, 0, 2}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {"reversed", {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  // In the slanted case (0, 0, 3) becomes (0, 0, 1); (2, 0, 2) loses its (0, 0, 2) part and
  // becomes (1, 0, 0); the normal, first cross second, is then (0, 1, 0). Swapping x and y, as in
  // the last case, turns the normal to -z.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VYKMathPlane plane(VYKMathPoint(1, 2, 3), c.first, c.second);
    ExpectPoint(plane.GetOrigin(), 1, 2, 3);
    ExpectVector(plane.GetFirstDirection(), c.u.GetX(), c.u.GetY(), c.u.GetZ());
    ExpectVector(plane.GetSecondDirection(), c.v.GetX(), c.v.GetY(), c.v.GetZ());
    ExpectVector(plane.GetNormal(), c.normal.GetX(), c.normal.GetY(), c.normal.GetZ());
  }
}

// Each bad pair is tried both ways: the constructor raises, as it has no frame to fall back on,
// while SetDirections returns a status and keeps the frame it had.
TEST(MathPlane, DirectionsThatSpanNoPlaneAreRefused) {
  const struct {
    const char* name;
    VYKMathVector first, second;
  } cases[] = {
      {"zero first", {0, 0, 0}, {0, 1, 0}},
      {"zero second", {1, 0, 0}, {0, 0, 0}},
      {"both zero normalised to (1, 0, 0)", {1, 0, 0}, {1, 0, 0}},
      {"opposite", {0, 2, 0}, {0, -5, 0}},
      {"parallel within the angular resolution", {1, 0, 0}, {1, 1e-9, 0}},
      {"not finite", {kNaN, 0, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto raised = RaisedBy([&] { VYKMathPlane plane(VYKMathPoint(), c.first, c.second); });
    EXPECT_EQ(raised.first, "VYKMathError");
    EXPECT_EQ(raised.second, "DegeneratePlane");

    // This frame differs from the bad input, so a partial overwrite by SetDirections would show in
    // the two checks that follow.
    VYKMathPlane kept(VYKMathPoint(0, 0, 7), VYKMathVector(0, 1, 0), VYKMathVector(0, 0, 1));
    EXPECT_EQ(kept.SetDirections(c.first, c.second), E_FAIL);
    ExpectVector(kept.GetFirstDirection(), 0, 1, 0);
    ExpectVector(kept.GetSecondDirection(), 0, 0, 1);
  }
  // Just above the angular resolution the two still span a plane.
  VYKMathPlane narrow(VYKMathPoint(), VYKMathVector(1, 0, 0), VYKMathVector(1, 1e-5, 0));
  // Taking the part along x out of (1, 1e-5, 0) leaves (0, 1e-5, 0), which normalises to y. The
  // refused case above used 1e-9, so the limit lies between the two.
  ExpectVector(narrow.GetSecondDirection(), 0, 1, 0);
}

TEST(MathPlane, ProjectsAndMeasuresPointsOnItsFrame) {
  // The first direction is y and the second is x, so the parameters come out swapped against the
  // coordinates: the point (3, 4, 9) has u = 4 and v = 3.
  VYKMathPlane plane(VYKMathPoint(0, 0, 5), VYKMathVector(0, 1, 0), VYKMathVector(1, 0, 0));
  const VYKMathPoint p(3, 4, 9);
  ExpectPoint(plane.Projection(p), 3, 4, 5);
  // The heights 9 and 1 lie on opposite sides of the plane at z = 5, and both measure 4.
  EXPECT_NEAR(plane.DistanceTo(p), 4, kEps);
  EXPECT_NEAR(plane.DistanceTo(VYKMathPoint(3, 4, 1)), 4, kEps) << "not signed";
  double u = 0, v = 0;
  plane.GetParams(p, u, v);
  EXPECT_NEAR(u, 4, kEps);
  EXPECT_NEAR(v, 3, kEps);
  // Evaluating the parameters gives the projection, not the point: the height above the plane is
  // lost on the way.
  ExpectPoint(plane.EvalPoint(u, v), 3, 4, 5);
}

TEST(MathPoint, NullCoordinatePointersAreRefusedBeforeTheyAreRead) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"point from null", [] { VYKMathPoint p(static_cast<const double*>(nullptr)); }},
      {"vector from null", [] { VYKMathVector v(static_cast<const double*>(nullptr)); }},
      {"point into null", [] { VYKMathPoint().GetCoord(static_cast<double*>(nullptr)); }},
      {"vector into null", [] { VYKMathVector().GetCoord(static_cast<double*>(nullptr)); }},
  };
  for (const auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    // The error is caught directly here, not through RaisedBy, because its text is checked as well
    // as its kind.
    VYKError* err = vyktest::CatchPlatformError(body);
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    EXPECT_NE(std::string(err->GetMessageText()).find("null"), std::string::npos);
    err->Flush();
  }
  const double xyz[3] = {1, 2, 3};
  ExpectPoint(VYKMathPoint(xyz), 1, 2, 3);
}

// --- The geometry factory ------------------------------------------------------------------

TEST_F(Geometry, ThePartsFactoryHasTheModelsResolutionAndTolerance) {
  Part part;
  ASSERT_TRUE(part.geo);
  EXPECT_DOUBLE_EQ(part.geo->GetResolution(), 0.001);
  EXPECT_DOUBLE_EQ(part.geo->GetResolution(0), 0.001);
  // Index 0 repeats the plain resolution and index 1 gives a finer one; the next index, 2, is
  // refused with an error.
  EXPECT_DOUBLE_EQ(part.geo->GetResolution(1), 1e-6);
  EXPECT_DOUBLE_EQ(part.geo->GetToleranceObject().GetResolution(), 0.001);
  auto raised = RaisedBy([&] { part.geo->GetResolution(2); });
  EXPECT_EQ(raised.second, "UnknownResolution");
}

TEST_F(Geometry, APointRoundTrip) {
  Part part;
  // Recording starts after the part is open, so the calls made while opening it stay out of the
  // expected lines.
  vyktest::Journal journal;
  VYKPoint_var point = part.geo->CreatePoint(VYKMathPoint(1, -2, 3.5));
  ASSERT_TRUE(point);
  ExpectPoint(point->GetMathPoint(), 1, -2, 3.5);
  EXPECT_EQ(part.geo->HasObject(point), 1);

  Configuration config;
  VYKTopData data(config.p);
  VYKIPGMTopVertex_var op = VYKIPGMTopVertex_var::Adopt(VYKPGMCreateTopVertex(part.geo, &data, point));
  // GetResult may be asked before Run and answers null.
  EXPECT_FALSE(op->GetResult()) << "no body before the run";
  EXPECT_EQ(op->Run(), S_OK);
  VYKBody_var body = op->GetResult();
  // The operator is released here, so the checks that follow show that the body does not depend on
  // it.
  op = nullptr;
  ASSERT_TRUE(body);
  EXPECT_EQ(part.geo->HasObject(body), 1) << "the factory holds the body it built";

  ASSERT_EQ(body->GetNbDomains(), 1);
  // Domains and cells are numbered from 1. GetNbCells takes the dimension: 0 for vertices, 1 for
  // edges, 2 for faces.
  VYKDomain_var domain = body->GetDomain(1);
  EXPECT_EQ(domain->GetLowDimension(), 0);
  ASSERT_EQ(domain->GetNbCells(), 1);
  EXPECT_EQ(body->GetNbCells(0), 1);
  EXPECT_EQ(body->GetNbCells(1), 0);
  VYKVertex_var vertex(domain->GetCell(1).Get());
  ASSERT_TRUE(vertex);
  ExpectPoint(PointOf(vertex), 1, -2, 3.5);
  // The vertex lies on a point the factory does not list. That is why removing the listed point
  // below leaves the vertex's coordinates readable.
  EXPECT_EQ(part.geo->HasObject(vertex->GetPoint()), 0) << "a cell's geometry is the body's own";

  EXPECT_EQ(part.geo->RemoveObject(point, 1), S_OK);
  EXPECT_EQ(part.geo->HasObject(point), 0);
  ExpectPoint(PointOf(vertex), 1, -2, 3.5);

  const std::vector<std::string> expected = {
      "VYKGeoFactory::CreatePoint(VYKGeoFactory; (1, -2, 3.5))",
      "VYKIPGMTopVertex::Run(VYKGeoFactory; configuration, Point.1)",
      "VYKGeoFactory::RemoveObject(VYKGeoFactory; Point.1, 1)",
  };
  // The prefix "VYK" takes in every journaled operation with that start, so an extra one would
  // fail the test. The look-ups in between, such as HasObject and GetMathPoint, add no line.
  EXPECT_EQ(journal.Lines("VYK"), expected);
}

TEST_F(Geometry, ALineByTwoPointsRoundTrip) {
  Part part;
  VYKLine_var line = part.geo->CreateLinePtPt(VYKMathPoint(1, 1, 0), VYKMathPoint(4, 5, 0));
  ASSERT_TRUE(line);
  ASSERT_TRUE(VYKCurve_var(line.Get())) << "a line is a curve";
  VYKMathPoint origin;
  VYKMathVector direction;
  VYKCrvLimits limits;
  line->GetOrigin(origin);
  line->GetDirection(direction);
  line->GetLimits(limits);
  // From (1, 1, 0) to (4, 5, 0) is (3, 4, 0), of length 5. The direction is therefore (0.6, 0.8,
  // 0) and the limits run from 0 to 5.
  ExpectPoint(origin, 1, 1, 0);
  ExpectVector(direction, 0.6, 0.8, 0);
  EXPECT_DOUBLE_EQ(limits.GetLow(), 0);
  EXPECT_DOUBLE_EQ(limits.GetHigh(), 5);

  // The wire as the datum line builds it: one curve, the line's own limits, orientation 1; then
  // the same line run against itself.
  const struct {
    short orientation;
    VYKMathPoint start, end;
  } runs[] = {{1, {1, 1, 0}, {4, 5, 0}}, {-1, {4, 5, 0}, {1, 1, 0}}};
  // Orientation -1 swaps which end is vertex 1 and which is vertex 2. The edge's limits and the
  // direction of its curve stay the same in both runs.
  for (const auto& r : runs) {
    SCOPED_TRACE(r.orientation);
    VYKTopData data;
    VYKCurve* curves[] = {line};
    VYKIPGMTopWire_var op =
        VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, curves, &limits, &r.orientation));
    ASSERT_EQ(op->Run(), S_OK);
    VYKBody_var wire = op->GetResult();
    ASSERT_EQ(wire->GetNbDomains(), 1);
    EXPECT_EQ(wire->GetDomain(1)->GetLowDimension(), 1);
    ASSERT_EQ(wire->GetDomain(1)->GetNbCells(), 1);
    EXPECT_EQ(wire->GetNbCells(0), 2);
    VYKEdge_var edge(wire->GetDomain(1)->GetCell(1).Get());
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetOrientation(), r.orientation);
    VYKCrvLimits edgeLimits;
    edge->GetLimits(edgeLimits);
    EXPECT_EQ(edgeLimits, limits);
    ExpectPoint(PointOf(edge->GetVertex(1)), r.start.GetX(), r.start.GetY(), r.start.GetZ());
    ExpectPoint(PointOf(edge->GetVertex(2)), r.end.GetX(), r.end.GetY(), r.end.GetZ());
    // An edge has two vertices, numbered 1 and 2; asking for a third gives null, not an error.
    EXPECT_FALSE(edge->GetVertex(3));
    VYKLine_var onLine(edge->GetCurve().Get());
    ASSERT_TRUE(onLine);
    VYKMathVector edgeDirection;
    onLine->GetDirection(edgeDirection);
    ExpectVector(edgeDirection, 0.6, 0.8, 0);
  }
  EXPECT_EQ(part.geo->RemoveObject(line, 1), S_OK);
}

TEST_F(Geometry, ALineByPointAndDirectionRunsOneUnitAlongTheDirection) {
  Part part;
  // The direction is very short but not zero, so it is accepted and normalised. The line still
  // runs from parameter 0 to 1, which puts its end at (1, 1, 2).
  VYKLine_var line = part.geo->CreateLinePtDir(VYKMathPoint(1, 1, 1), VYKMathVector(0, 0, 2e-6));
  ASSERT_TRUE(line);
  VYKMathVector direction;
  VYKCrvLimits limits;
  line->GetDirection(direction);
  line->GetLimits(limits);
  ExpectVector(direction, 0, 0, 1);
  EXPECT_EQ(limits, VYKCrvLimits(0, 1)) << "the direction's length does not shorten the line";
  ExpectPoint(line->EvalPoint(1), 1, 1, 2);

  VYKTopData data;
  VYKCurve* curves[] = {line};
  const short orientation = 1;
  VYKIPGMTopWire_var op =
      VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, curves, &limits, &orientation));
  op->Run();
  // GetCell takes the dimension first and then the 1-based number, so this is the first edge.
  VYKEdge_var edge(op->GetResult()->GetCell(1, 1).Get());
  ASSERT_TRUE(edge);
  ExpectPoint(PointOf(edge->GetVertex(1)), 1, 1, 1);
  ExpectPoint(PointOf(edge->GetVertex(2)), 1, 1, 2);
}

TEST_F(Geometry, APlaneRoundTripLeavesTheSkinWholeOnceThePlaneIsRemoved) {
  Part part;
  // The frame is y and z at height 5, so the normal is y cross z, which is +x.
  const VYKMathPlane math(VYKMathPoint(0, 0, 5), VYKMathVector(0, 1, 0), VYKMathVector(0, 0, 1));
  vyktest::Journal journal;
  VYKPlane_var plane = part.geo->CreatePlane(math);
  ASSERT_TRUE(plane);
  VYKSurLimits limits;
  plane->GetLimits(limits);
  // A new plane is bounded by 100 each way in both parameters. The constructor takes the two low
  // values first, then the two high ones.
  EXPECT_EQ(limits, VYKSurLimits(-100, -100, 100, 100));

  Configuration config;
  VYKTopData data(config.p);
  VYKIPGMTopSkin_var op = VYKIPGMTopSkin_var::Adopt(VYKPGMCreateTopSkin(part.geo, &data, plane, &limits));
  ASSERT_EQ(op->Run(), S_OK);
  VYKBody_var skin = op->GetResult();
  op = nullptr;
  // With the operator already gone, the plane is taken out of the factory and its last local
  // reference is dropped. The body has to answer for its surface without them.
  EXPECT_EQ(part.geo->RemoveObject(plane, 1), S_OK);
  EXPECT_EQ(part.geo->HasObject(plane), 0);
  EXPECT_EQ(part.geo->RemoveObject(plane, 1), E_FAIL) << "removed once only";
  plane = nullptr;

  ASSERT_EQ(skin->GetNbDomains(), 1);
  EXPECT_EQ(skin->GetDomain(1)->GetLowDimension(), 2);
  EXPECT_EQ(skin->GetNbCells(0), 4);
  EXPECT_EQ(skin->GetNbCells(1), 4);
  ASSERT_EQ(skin->GetNbCells(2), 1);
  VYKFace_var face(skin->GetDomain(1)->GetCell(1).Get());
  ASSERT_TRUE(face);
  VYKPlane_var onPlane(face->GetSurface().Get());
  ASSERT_TRUE(onPlane);
  EXPECT_TRUE(onPlane->IsAKindOf("VYKPlane")) << "its metaclass is a kind of VYKPlane";
  VYKMathPlane axis;
  onPlane->GetAxis(axis);
  ExpectPoint(axis.GetOrigin(), 0, 0, 5);
  ExpectVector(axis.GetNormal(), 1, 0, 0);
  VYKSurLimits faceLimits;
  face->GetLimits(faceLimits);
  EXPECT_EQ(faceLimits, limits);

  // The boundary runs round the limits, corner to corner, on the plane.
  const VYKMathPoint corners[4] = {{0, -100, -95}, {0, 100, -95}, {0, 100, 105}, {0, -100, 105}};
  ASSERT_EQ(face->GetNbEdges(), 4);
  // A corner is the origin plus u along y and v along z: u = v = -100 gives (0, -100, -95), and u
  // = v = 100 gives (0, 100, 105). The index i % 4 brings the fourth edge back to the first
  // corner.
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    VYKEdge_var edge = face->GetEdge(i);
    const VYKMathPoint& from = corners[i - 1];
    const VYKMathPoint& to = corners[i % 4];
    ExpectPoint(PointOf(edge->GetVertex(1)), from.GetX(), from.GetY(), from.GetZ());
    ExpectPoint(PointOf(edge->GetVertex(2)), to.GetX(), to.GetY(), to.GetZ());
    EXPECT_NEAR(math.DistanceTo(PointOf(edge->GetVertex(1))), 0, kEps);
  }
  // Pointers are compared, not coordinates: neighbouring edges hold the same vertex object, which
  // is why the face has 4 vertices and not 8.
  EXPECT_EQ(face->GetEdge(2)->GetVertex(1).Get(), face->GetEdge(1)->GetVertex(2).Get()) << "corners are shared";

  const std::vector<std::string> expected = {
      "VYKGeoFactory::CreatePlane(VYKGeoFactory; (0, 0, 5), (0, 1, 0), (0, 0, 1))",
      "VYKIPGMTopSkin::Run(VYKGeoFactory; configuration, Plane.1, [-100, 100] x [-100, 100])",
      "VYKGeoFactory::RemoveObject(VYKGeoFactory; Plane.1, 1)",
      "VYKGeoFactory::RemoveObject(VYKGeoFactory; ?, 1)",
  };
  // The failed second removal is journaled as well. The plane is no longer listed by then, so it
  // appears as "?" and not as Plane.1.
  EXPECT_EQ(journal.Lines("VYK"), expected);
}

TEST_F(Geometry, DegenerateGeometryIsRefusedAndNothingIsMade) {
  Part part;
  const double r = part.geo->GetResolution();
  const struct {
    const char* name;
    std::function<void(VYKGeoFactory*)> make;
    const char* key;
  } cases[] = {
      {"two equal points",
       [](VYKGeoFactory* f) {
         f->CreateLinePtPt({2, 2, 2}, {2, 2, 2});
       },
       "CoincidentPoints"},
      {"points within the resolution",
       [r](VYKGeoFactory* f) {
         // Half the resolution, 0.0005 here, counts as the same point although the coordinates
         // differ.
         f->CreateLinePtPt({0, 0, 0}, {r / 2, 0, 0});
       },
       "CoincidentPoints"},
      {"the origin twice",
       [](VYKGeoFactory* f) {
         f->CreateLinePtPt({0, 0, 0}, {0, 0, 0});
       },
       "CoincidentPoints"},
      {"a zero direction",
       [](VYKGeoFactory* f) {
         f->CreateLinePtDir({1, 0, 0}, {0, 0, 0});
       },
       "ZeroDirection"},
      {"a direction not finite",
       [](VYKGeoFactory* f) {
         // An infinite length is reported as not finite, apart from the zero direction above.
         f->CreateLinePtDir({0, 0, 0}, {kInf, 0, 0});
       },
       "NotFinite"},
      {"a point not finite",
       [](VYKGeoFactory* f) {
         f->CreatePoint({0, kNaN, 0});
       },
       "NotFinite"},
      {"a line end not finite",
       [](VYKGeoFactory* f) {
         f->CreateLinePtPt({0, 0, 0}, {kInf, 0, 0});
       },
       "NotFinite"},
      {"a plane origin not finite",
       [](VYKGeoFactory* f) {
         // The two directions span a plane, so the origin alone is at fault.
         f->CreatePlane(VYKMathPlane({kNaN, 0, 0}, {1, 0, 0}, {0, 1, 0}));
       },
       "NotFinite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto raised = RaisedBy([&] { c.make(part.geo); });
    EXPECT_EQ(raised.first, "VYKMathError");
    EXPECT_EQ(raised.second, c.key);
    // The part starts with no geometry, so a count of 0 after each case shows that the refusal
    // listed nothing.
    EXPECT_EQ(part.geo->GetObjectCount(), 0);
  }
  // Just above the resolution two points make a line, numbered as the first one made.
  vyktest::Journal journal;
  // Two resolutions apart, 0.002 here, is far enough. The name Line.1 in the journal shows that
  // the refused attempts used up no number.
  VYKLine_var line = part.geo->CreateLinePtPt({0, 0, 0}, {2 * r, 0, 0});
  ASSERT_TRUE(line);
  part.geo->RemoveObject(line, 1);
  EXPECT_EQ(journal.Lines("VYKGeoFactory::RemoveObject"),
            std::vector<std::string>{"VYKGeoFactory::RemoveObject(VYKGeoFactory; Line.1, 1)"});
}

// Two lines of the factory, a -> b and b -> c, with their own limits.
struct TwoLines {
  VYKLine_var first, second;
  VYKCrvLimits firstLimits, secondLimits;
  // The second line starts at `b2`. Pass the same point as `b` to make the lines meet, or another
  // one to leave a gap between them.
  TwoLines(VYKGeoFactory* geo, VYKMathPoint a, VYKMathPoint b, VYKMathPoint b2, VYKMathPoint c)
      : first(geo->CreateLinePtPt(a, b)), second(geo->CreateLinePtPt(b2, c)) {
    first->GetLimits(firstLimits);
    second->GetLimits(secondLimits);
  }
};

TEST_F(Geometry, AWireOfSeveralCurvesSharesTheVertexBetweenThem) {
  Part part;
  const struct {
    const char* name;
    VYKMathPoint c;
    int vertices;
  } cases[] = {{"open", {3, 4, 0}, 3}, {"closed on its start", {0, 0, 0}, 2}};
  // The open wire has a start, a shared middle and an end: 3 vertices. In the closed one the
  // second line returns to (0, 0, 0), where the first began, so 2 vertices serve both edges.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TwoLines lines(part.geo, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}, k.c);
    VYKTopData data;
    VYKCurve* curves[] = {lines.first, lines.second};
    const VYKCrvLimits limits[] = {lines.firstLimits, lines.secondLimits};
    const short orientations[] = {1, 1};
    VYKIPGMTopWire_var op =
        VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 2, curves, limits, orientations));
    op->Run();
    VYKBody_var wire = op->GetResult();
    ASSERT_EQ(wire->GetNbCells(1), 2);
    EXPECT_EQ(wire->GetNbCells(0), k.vertices);
    VYKEdge_var e1(wire->GetCell(1, 1).Get()), e2(wire->GetCell(1, 2).Get());
    EXPECT_EQ(e1->GetVertex(2).Get(), e2->GetVertex(1).Get());
    // Both sides are truth values: the last vertex must be the first one exactly when the wire is
    // closed, and must differ when it is open.
    EXPECT_EQ(e2->GetVertex(2).Get() == e1->GetVertex(1).Get(), k.vertices == 2);
  }
}

TEST_F(Geometry, OperatorsRefuseWhatTheyCannotBuildAndBuildNothing) {
  Part part;
  // The first line ends at x = 3 and the second starts at x = 5, so the two cannot form one wire.
  TwoLines apart(part.geo, {0, 0, 0}, {3, 0, 0}, {5, 0, 0}, {5, 5, 0});
  VYKPlane_var plane = part.geo->CreatePlane(VYKMathPlane());
  VYKPoint_var removed = part.geo->CreatePoint({1, 1, 1});
  // `removed` still holds the point, so the object is alive but no longer listed by the factory.
  // The last case needs just that.
  part.geo->RemoveObject(removed, 1);
  // Counted once the set-up is complete, so that a refused run can be checked for adding nothing.
  const int count = part.geo->GetObjectCount();

  VYKTopData data;
  const struct {
    const char* name;
    std::function<VYKBaseUnknown_var()> make;  // the operator
    std::function<HRESULT(VYKBaseUnknown*)> run;
    const char* key;
  } cases[] = {
      {"a wire on limits that enclose nothing",
       [&] {
         // These arrays end with the lambda, before Run is called. The case relies on the maker
         // having taken what it needs from them.
         VYKCurve* c[] = {apart.first};
         const VYKCrvLimits l(2, 2);
         const short o = 1;
         return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, c, &l, &o));
       },
       [](VYKBaseUnknown* op) { return VYKIPGMTopWire_var(op)->Run(); }, "DegenerateLimits"},
      {"a wire on reversed limits",
       [&] {
         VYKCurve* c[] = {apart.first};
         const VYKCrvLimits l(3, 0);
         const short o = 1;
         return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, c, &l, &o));
       },
       [](VYKBaseUnknown* op) { return VYKIPGMTopWire_var(op)->Run(); }, "DegenerateLimits"},
      {"a wire with orientation 0",
       [&] {
         VYKCurve* c[] = {apart.first};
         // The orientations used elsewhere are 1 and -1; 0 names neither direction along the
         // curve.
         const short o = 0;
         return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, c, &apart.firstLimits, &o));
       },
       [](VYKBaseUnknown* op) { return VYKIPGMTopWire_var(op)->Run(); }, "BadOrientation"},
      {"a wire of curves that do not meet",
       [&] {
         VYKCurve* c[] = {apart.first, apart.second};
         const VYKCrvLimits l[] = {apart.firstLimits, apart.secondLimits};
         const short o[] = {1, 1};
         return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 2, c, l, o));
       },
       [](VYKBaseUnknown* op) { return VYKIPGMTopWire_var(op)->Run(); }, "DisconnectedCurves"},
      {"a skin of no width",
       [&] {
         // The first parameter runs from 0 to 0 and the second from -1 to 1, so the rectangle has
         // height but no width.
         const VYKSurLimits l(0, -1, 0, 1);
         return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopSkin(part.geo, &data, plane, &l));
       },
       [](VYKBaseUnknown* op) { return VYKIPGMTopSkin_var(op)->Run(); }, "DegenerateLimits"},
      {"a vertex on a point taken out of the factory",
       [&] { return VYKBaseUnknown_var::Adopt(VYKPGMCreateTopVertex(part.geo, &data, removed)); },
       [](VYKBaseUnknown* op) { return VYKIPGMTopVertex_var(op)->Run(); }, "ForeignGeometry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Making the operator must succeed even with bad limits or geometry. The refusal is expected
    // from Run, so the two steps are kept apart.
    VYKBaseUnknown_var op = c.make();
    ASSERT_TRUE(op);
    auto raised = RaisedBy([&] { c.run(op); });
    EXPECT_EQ(raised.first, "VYKMathError");
    EXPECT_EQ(raised.second, c.key);
    EXPECT_EQ(part.geo->GetObjectCount(), count) << "no body was listed";
    VYKBody_var none;
    // The operator's kind is not known here, so each interface is tried in turn. Whichever one
    // answers must give no body after the refused run.
    if (VYKIPGMTopWire_var wire{op.Get()}) none = wire->GetResult();
    if (VYKIPGMTopSkin_var skin{op.Get()}) none = skin->GetResult();
    if (VYKIPGMTopVertex_var vertex{op.Get()}) none = vertex->GetResult();
    EXPECT_FALSE(none);
  }
}

// Null arguments are refused by the maker itself, unlike the bad values of the test above, which
// are refused when the operator runs.
TEST_F(Geometry, OperatorsRefuseNullInputWhenTheyAreMade) {
  Part part;
  VYKPoint_var point = part.geo->CreatePoint({0, 0, 0});
  VYKLine_var line = part.geo->CreateLinePtPt({0, 0, 0}, {1, 0, 0});
  VYKPlane_var plane = part.geo->CreatePlane(VYKMathPlane());
  VYKTopData data;
  VYKCrvLimits limits(0, 1);
  VYKSurLimits surLimits(-1, -1, 1, 1);
  short orientation = 1;
  VYKCurve* curves[] = {line};
  VYKCurve* nullCurve[] = {nullptr};
  const std::vector<std::pair<const char*, std::function<VYKBaseUnknown*()>>> cases = {
      {"vertex without factory", [&] { return VYKPGMCreateTopVertex(nullptr, &data, point); }},
      {"vertex without data", [&] { return VYKPGMCreateTopVertex(part.geo, nullptr, point); }},
      {"vertex without point", [&] { return VYKPGMCreateTopVertex(part.geo, &data, nullptr); }},
      {"wire without curves", [&] { return VYKPGMCreateTopWire(part.geo, &data, 1, nullptr, &limits, &orientation); }},
      {"wire with a null curve",
       [&] { return VYKPGMCreateTopWire(part.geo, &data, 1, nullCurve, &limits, &orientation); }},
      {"wire without limits", [&] { return VYKPGMCreateTopWire(part.geo, &data, 1, curves, nullptr, &orientation); }},
      {"wire without orientations", [&] { return VYKPGMCreateTopWire(part.geo, &data, 1, curves, &limits, nullptr); }},
      {"skin without surface", [&] { return VYKPGMCreateTopSkin(part.geo, &data, nullptr, &surLimits); }},
      {"skin without limits", [&] { return VYKPGMCreateTopSkin(part.geo, &data, plane, nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    VYKBaseUnknown* made = nullptr;
    // `made` is assigned only if the maker returns. When it raises, the variable keeps its null,
    // which the last check of the loop confirms.
    VYKError* err = vyktest::CatchPlatformError([&] { made = c.second(); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
    EXPECT_EQ(made, nullptr);
  }
  // A count of 0 with valid arrays is a different refusal, with its own key, and not a null
  // argument error.
  auto raised = RaisedBy([&] { VYKPGMCreateTopWire(part.geo, &data, 0, curves, &limits, &orientation); });
  EXPECT_EQ(raised.second, "NoCurve");
}

TEST_F(Geometry, ASecondRunKeepsTheFirstBody) {
  Part part;
  VYKPoint_var point = part.geo->CreatePoint({1, 2, 3});
  VYKTopData data;
  VYKIPGMTopVertex_var op = VYKIPGMTopVertex_var::Adopt(VYKPGMCreateTopVertex(part.geo, &data, point));
  EXPECT_EQ(op->Run(), S_OK);
  VYKBody_var first = op->GetResult();
  const int count = part.geo->GetObjectCount();
  // A repeated run answers S_FALSE, returns the same body object and lists nothing new, so callers
  // may run an operator twice.
  EXPECT_EQ(op->Run(), S_FALSE);
  EXPECT_EQ(op->GetResult().Get(), first.Get());
  EXPECT_EQ(part.geo->GetObjectCount(), count);
}

TEST_F(Geometry, AnInjectedFaultLeavesNothingHalfMade) {
  Part part;
  {
    // The plan lives in its own block because its destructor resets it. The line created after the
    // block must not meet the fault again.
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKGeoFactory::CreateLinePtPt");
    auto raised = RaisedBy([&] { part.geo->CreateLinePtPt({0, 0, 0}, {1, 0, 0}); });
    EXPECT_EQ(raised.second, "InjectedFault");
    EXPECT_EQ(part.geo->GetObjectCount(), 0);
  }
  VYKLine_var line = part.geo->CreateLinePtPt({0, 0, 0}, {1, 0, 0});
  VYKCrvLimits limits(0, 1);
  const short orientation = 1;
  VYKCurve* curves[] = {line};
  VYKTopData data;
  VYKIPGMTopWire_var op =
      VYKIPGMTopWire_var::Adopt(VYKPGMCreateTopWire(part.geo, &data, 1, curves, &limits, &orientation));
  {
    vyktest::FaultPlan plan;
    // The fault is set for the next call of Run, after the operator has been made, so only the run
    // is disturbed.
    plan.RaiseOnCall("VYKIPGMTopWire::Run");
    auto raised = RaisedBy([&] { op->Run(); });
    EXPECT_EQ(raised.second, "InjectedFault");
  }
  // The failed run leaves the operator without a result but still usable: the same operator
  // succeeds on the next run below.
  EXPECT_FALSE(op->GetResult());
  EXPECT_EQ(part.geo->GetObjectCount(), 1) << "only the line";
  EXPECT_EQ(op->Run(), S_OK) << "a run after the fault builds the body";
}

TEST_F(Geometry, AFactoryOfAnotherKindMakesNoGeometry) {
  // What the geometry factory answers by default, for factories that make none.
  class NoGeometry : public VYKGeoFactory {
   public:
    // The single override. The answers checked below otherwise come from the base factory: null
    // geometry, a failed removal and the default tolerance.
    double GetResolution() override { return 0.01; }
  };
  VYKGeoFactory_var none = VYKGeoFactory_var::Adopt(new NoGeometry);
  EXPECT_FALSE(none->CreatePoint({0, 0, 0}));
  EXPECT_FALSE(none->CreateLinePtPt({0, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(none->CreatePlane(VYKMathPlane()));
  EXPECT_EQ(none->RemoveObject(none, 1), E_FAIL);
  // The indexed form falls back on the override, giving 0.01. The tolerance object does not follow
  // it and keeps the default resolution.
  EXPECT_DOUBLE_EQ(none->GetResolution(0), 0.01);
  EXPECT_DOUBLE_EQ(none->GetToleranceObject().GetResolution(), VYKGetDefaultTolerance().GetResolution());
}

TEST_F(Geometry, TheFactoryAndWhatItHoldsGoWithTheDocument) {
  // A second audit, apart from the fixture's, because the count is read twice inside the test:
  // while the part is open and after it has closed.
  vyktest::LiveObjectAudit beforeThePart;
  {
    // Declared first in the block and so destroyed last: the plane and the configuration holder go
    // before the document closes.
    Part part;
    VYKPlane_var plane = part.geo->CreatePlane(VYKMathPlane());
    VYKSurLimits limits;
    plane->GetLimits(limits);
    Configuration config;
    VYKTopData data(config.p);
    // The temporary operator is released at the end of this statement. The skin it built is not
    // read back here, so no local variable holds it.
    VYKIPGMTopSkin_var::Adopt(VYKPGMCreateTopSkin(part.geo, &data, plane, &limits))->Run();
    EXPECT_GT(beforeThePart.Leaked(), 0);
  }
  EXPECT_EQ(beforeThePart.Leaked(), 0);
}

// --- Naming ---------------------------------------------------------------------------------

TEST_F(Geometry, AFeaturesAliasIsItsDisplayName) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var kind = part.Make("HUXInternal");
  for (VYKISpecObject* feature : {point.Get(), kind.Get()}) {
    SCOPED_TRACE(feature->GetName().ToStdString());
    VYKIAlias_var alias(feature);
    ASSERT_TRUE(alias);
    // Read before any alias is set, to show later that the alias changes what is displayed but not
    // this name.
    const std::string name = feature->GetName().ToStdString();
    EXPECT_EQ(alias->GetAlias().ToStdString(), name);
    vyktest::Journal journal;
    alias->SetAlias("Origin");
    EXPECT_EQ(alias->GetAlias().ToStdString(), "Origin");
    EXPECT_EQ(feature->GetDisplayName().ToStdString(), "Origin");
    EXPECT_EQ(feature->GetName().ToStdString(), name) << "the spec-modeler name stays";
    // An empty alias clears the one that was set, and GetAlias falls back on the feature's name.
    alias->SetAlias("");
    EXPECT_EQ(alias->GetAlias().ToStdString(), name);
    // Both calls are journaled, the clearing one with an empty argument after the semicolon.
    // Reading the alias leaves no line.
    EXPECT_EQ(journal.Lines("VYKIAlias"), (std::vector<std::string>{"VYKIAlias::SetAlias(" + name + "; Origin)",
                                                                    "VYKIAlias::SetAlias(" + name + "; )"}));
  }
}

TEST_F(Geometry, SetNameRenamesAFeatureUnlessTheNameIsTakenOrEmpty) {
  Part part;
  VYKISpecObject_var xy = part.Make("HUXPlane");
  VYKISpecObject_var yz = part.Make("HUXPlane");
  EXPECT_EQ(VYKOsmSetName(xy, "xy-plane"), S_OK);
  EXPECT_EQ(xy->GetName().ToStdString(), "xy-plane");
  // A feature's own name does not count as taken, so setting it again succeeds.
  EXPECT_EQ(VYKOsmSetName(xy, "xy-plane"), S_OK) << "its own name again";
  const std::string before = yz->GetName().ToStdString();
  EXPECT_EQ(VYKOsmSetName(yz, "xy-plane"), E_FAIL) << "taken in the container";
  // An empty name has its own status, apart from the E_FAIL of a taken name or a null feature.
  // After both refusals the old name still stands.
  EXPECT_EQ(VYKOsmSetName(yz, ""), E_INVALIDARG);
  EXPECT_EQ(yz->GetName().ToStdString(), before);
  EXPECT_EQ(VYKOsmSetName(nullptr, "zx-plane"), E_FAIL);
  // No alias was set on this feature, so the alias gives the name that VYKOsmSetName stored.
  EXPECT_EQ(VYKIAlias_var(xy)->GetAlias().ToStdString(), "xy-plane") << "the alias follows an unset display name";
}

}  // namespace
