// Geometry arithmetic at the edges of the doubles: a direction's length is taken scaled by its
// largest component, so tiny and huge directions keep their way and only an exact zero has
// none; coordinates whose distances would overflow are refused by the math kernel, naming the
// input, before any body is made.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../common/hux_test_part.h"
#include "VYKGeoFactory.h"
#include "VYKIPGMTopSkin.h"
#include "VYKIPrtContainer.h"
#include "VYKLine.h"
#include "VYKMathError.h"
#include "VYKMathPlane.h"
#include "VYKMathVector.h"
#include "VYKPGMCreateTopSkin.h"
#include "VYKPlane.h"
#include "VYKSoftwareConfiguration.h"
#include "VYKSurLimits.h"
#include "VYKTesting.h"
#include "VYKTopData.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Direction {
  const char* name;
  VYKMathVector vector;
  bool hasDirection;
  VYKMathVector unit;  // when it has one
  double norm;         // NaN: not looked at
};
const Direction kDirections[] = {
    {"a tiny one along y", {0.0, 1e-170, 0.0}, true, {0.0, 1.0, 0.0}, 1e-170},
    {"the smallest double along z", {0.0, 0.0, 5e-324}, true, {0.0, 0.0, 1.0}, 5e-324},
    {"a huge one along x", {1e300, 0.0, 0.0}, true, {1.0, 0.0, 0.0}, 1e300},
    {"a huge one backwards along x", {-1e300, 0.0, 0.0}, true, {-1.0, 0.0, 0.0}, 1e300},
    {"the largest doubles on the diagonal",
     {1e308, 1e308, 1e308},
     true,
     {1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0), 1.0 / std::sqrt(3.0)},
     1e308 * std::sqrt(3.0)},
    {"an ordinary one", {0.0, 3.0, 4.0}, true, {0.0, 0.6, 0.8}, 5.0},
    {"an exact zero", {0.0, 0.0, 0.0}, false, {}, 0.0},
    {"a negative zero", {-0.0, 0.0, -0.0}, false, {}, 0.0},
    {"not a number", {kNaN, 0.0, 1.0}, false, {}, kNaN},
    {"an infinite one", {kInf, 0.0, 0.0}, false, {}, kInf},
};

TEST(MathVector, ADirectionsLengthIsScaledSoThatOnlyAnExactZeroHasNone) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    if (!std::isnan(d.norm)) {
      EXPECT_DOUBLE_EQ(d.vector.Norm(), d.norm);
    }
    VYKMathVector v = d.vector;
    EXPECT_EQ(SUCCEEDED(v.Normalize()), d.hasDirection);
    if (d.hasDirection) {
      EXPECT_NEAR(v.GetX(), d.unit.GetX(), 1e-15);
      EXPECT_NEAR(v.GetY(), d.unit.GetY(), 1e-15);
      EXPECT_NEAR(v.GetZ(), d.unit.GetZ(), 1e-15);
    } else {
      EXPECT_TRUE(v == d.vector || (std::isnan(v.GetX()) && std::isnan(d.vector.GetX()))) << "left as it was";
    }
  }
}

struct Part : hux_test::Document {
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(cont)->GetGeometryFactory());
  ~Part() { doc->Close(); }
};

struct GeometryReach : hux_test::AuditedTest {};

// A line along each direction of the table: the way it goes, or "ZeroDirection" for an exact
// zero, "NotFinite" for the others without one.
TEST_F(GeometryReach, ALineRunsAlongATinyOrAHugeDirection) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    Part part;
    VYKLine_var line;
    VYKError* err = vyktest::CatchPlatformError([&] { line = part.geo->CreateLinePtDir({1, 2, 3}, d.vector); });
    if (d.hasDirection) {
      ASSERT_EQ(err, nullptr) << vyktest::TakeMessage(err);
      VYKMathVector along;
      line->GetDirection(along);
      EXPECT_NEAR(along.GetX(), d.unit.GetX(), 1e-15);
      EXPECT_NEAR(along.GetY(), d.unit.GetY(), 1e-15);
      EXPECT_NEAR(along.GetZ(), d.unit.GetZ(), 1e-15);
    } else {
      ASSERT_NE(err, nullptr);
      const bool zero = d.vector.GetX() == 0.0 && d.vector.GetY() == 0.0 && d.vector.GetZ() == 0.0;
      EXPECT_STREQ(err->GetMessageKey(), zero ? "ZeroDirection" : "NotFinite");
      err->Flush();
      EXPECT_EQ(part.geo->GetObjectCount(), 0);
    }
  }
}

// Coordinates beyond the kernel's reach (1e150) would give squared distances that overflow.
// They are refused with a math error that names the input; at the reach they are still taken.
struct Coordinates {
  const char* name;
  void (*make)(VYKGeoFactory*);
  const char* key;  // "" when the geometry is made
  const char* named;
};
const Coordinates kCoordinates[] = {
    {"a point at 1e308",
     [](VYKGeoFactory* f) {
       f->CreatePoint({1e308, 0, 0});
     },
     "OutOfReach", "the point"},
    {"a point at -1e200",
     [](VYKGeoFactory* f) {
       f->CreatePoint({0, -1e200, 0});
     },
     "OutOfReach", "the point"},
    {"a point at the reach",
     [](VYKGeoFactory* f) {
       f->CreatePoint({1e150, -1e150, 1e150});
     },
     "", ""},
    {"a line between points at 1e200",
     [](VYKGeoFactory* f) {
       f->CreateLinePtPt({1e200, 1e200, 1e200}, {-1e200, 0, 0});
     },
     "OutOfReach", "the first point"},
    {"a line to a point at 1e200",
     [](VYKGeoFactory* f) {
       f->CreateLinePtPt({0, 0, 0}, {1e200, 0, 0});
     },
     "OutOfReach", "the second point"},
    {"a line between points near the reach",
     [](VYKGeoFactory* f) {
       f->CreateLinePtPt({1e150, 1e150, 1e150}, {-1e150, -1e150, -1e150});
     },
     "", ""},
    {"a line from an origin at 1e308",
     [](VYKGeoFactory* f) {
       f->CreateLinePtDir({1e308, 0, 0}, {0, 0, 1});
     },
     "OutOfReach", "the origin"},
    {"a plane through 1e308",
     [](VYKGeoFactory* f) {
       f->CreatePlane(VYKMathPlane({0, 0, 1e308}, {1, 0, 0}, {0, 1, 0}));
     },
     "OutOfReach", "the plane's origin"},
    {"a point that is not finite",
     [](VYKGeoFactory* f) {
       f->CreatePoint({kInf, 0, 0});
     },
     "NotFinite", "the point"},
};

TEST_F(GeometryReach, CoordinatesWhoseDistancesOverflowAreRefusedNamingTheInput) {
  for (const Coordinates& c : kCoordinates) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKError* err = vyktest::CatchPlatformError([&] { c.make(part.geo); });
    if (!*c.key) {
      EXPECT_EQ(err, nullptr) << vyktest::TakeMessage(err);
      EXPECT_EQ(part.geo->GetObjectCount(), 1);
      continue;
    }
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKMathError"));
    EXPECT_STREQ(err->GetMessageKey(), c.key);
    const std::string text = err->GetMessageText();
    EXPECT_EQ(text.rfind(c.named, 0), 0u) << text;
    err->Flush();
    EXPECT_EQ(part.geo->GetObjectCount(), 0) << "nothing made";
  }
}

// Far out, but in reach, a plane's limits fall below the precision of its coordinates: the
// skin refuses to build a face whose corners coincide, and no body is made.
TEST_F(GeometryReach, ASkinWhoseCornersCoincideIsRefusedBeforeABodyIsMade) {
  Part part;
  VYKPlane_var plane = part.geo->CreatePlane(VYKMathPlane({1e20, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  ASSERT_TRUE(plane);
  VYKSoftwareConfiguration* configuration = new VYKSoftwareConfiguration;
  {
    VYKTopData data(configuration);
    VYKSurLimits limits;
    plane->GetLimits(limits);
    VYKIPGMTopSkin_var skin = VYKIPGMTopSkin_var::Adopt(VYKPGMCreateTopSkin(part.geo, &data, plane, &limits));
    VYKError* err = vyktest::CatchPlatformError([&] { skin->Run(); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "DegenerateLimits");
    err->Flush();
    EXPECT_FALSE(skin->GetResult());
  }
  configuration->Release();
  EXPECT_EQ(part.geo->GetObjectCount(), 1) << "only the plane";
}

}  // namespace
