// The coordinate datum creators' direction arithmetic at the edges of the doubles. Their
// description scales a direction by 1/sqrt(y*y + x*x + z*z) and takes a squared length of 0 for
// x; computed that way a tiny direction underflows to "zero" and a huge one overflows to
// nothing. Scaled by its largest component first, each keeps its way; only an exact zero stands
// for x. Coordinates out of the math kernel's reach are refused before a body is made; the
// explicit axis, made first, stays with the error passed on.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "VYKIHUXAxisExplicit.h"
#include "VYKTesting.h"
#include "factory_sweep.h"

namespace {

using factory_sweep::SweepPart;
using Lines = std::vector<std::string>;

struct DirectionCase {
  const char* name;
  double direction[3];
  const char* handedOn;  // the direction the geometry factory is given, "" when refused
  const char* key;       // the error when refused
};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const DirectionCase kDirections[] = {
    {"tiny, along y", {0.0, 1e-170, 0.0}, "(0, 1, 0)", ""},
    {"tiny, along -z", {0.0, 0.0, -5e-324}, "(0, 0, -1)", ""},
    {"huge, along x", {1e300, 0.0, 0.0}, "(1, 0, 0)", ""},
    {"huge, along x and y", {1e308, 1e308, 0.0}, "(0.707107, 0.707107, 0)", ""},
    {"ordinary: scaled by 1/5", {0.0, 3.0, 4.0}, "(0, 0.6, 0.8)", ""},
    {"of length 1: as it is", {0.0, 1.0, 0.0}, "(0, 1, 0)", ""},
    {"an exact zero stands for x", {0.0, 0.0, 0.0}, "(1, 0, 0)", ""},
    {"not a number", {kNaN, 0.0, 1.0}, "", "NotFinite"},
};

TEST(DirectionArithmetic, TheCoordinateDatumLineKeepsTheWayOfTinyAndHugeDirections) {
  for (const DirectionCase& c : kDirections) {
    SCOPED_TRACE(c.name);
    SweepPart part;
    const double origin[3] = {1.0, 2.0, 3.0};
    vyktest::Journal journal;
    VYKIHUXLine_var line;
    VYKError* err =
        vyktest::CatchPlatformError([&] { line = part.factory->CreateLineDatumPtDirCoord(origin, c.direction); });
    if (*c.handedOn) {
      EXPECT_EQ(err, nullptr) << vyktest::TakeMessage(err);
      EXPECT_TRUE(line);
      EXPECT_EQ(journal.Lines("VYKGeoFactory::CreateLinePtDir"),
                Lines{"VYKGeoFactory::CreateLinePtDir(VYKGeoFactory; (1, 2, 3), " + std::string(c.handedOn) + ")"});
    } else {
      ASSERT_NE(err, nullptr);
      EXPECT_STREQ(err->GetMessageKey(), c.key);
      err->Flush();
    }
  }
}

// Two tiny directions still span the xy plane: its normal is z.
TEST(DirectionArithmetic, TheCoordinateDatumPlaneSpansTinyDirections) {
  SweepPart part;
  const double origin[3] = {0.0, 0.0, 1.0}, first[3] = {1e-170, 0.0, 0.0}, second[3] = {0.0, 1e-200, 0.0};
  vyktest::Journal journal;
  VYKIHUXPlane_var plane = part.factory->CreatePlaneDatumCoord(origin, first, second);
  EXPECT_TRUE(plane);
  EXPECT_EQ(journal.Lines("VYKGeoFactory::CreatePlane"),
            Lines{"VYKGeoFactory::CreatePlane(VYKGeoFactory; (0, 0, 1), (1, 0, 0), (0, 1, 0))"});
}

struct ReachCase {
  const char* name;
  double origin[3];
  double direction[3];
};
const ReachCase kOutOfReach[] = {
    {"an origin at 1e308", {1e308, 0.0, 0.0}, {0.0, 0.0, 1.0}},
    {"an origin at -1e200", {0.0, -1e200, 0.0}, {1.0, 0.0, 0.0}},
};

// The coordinate datums build their geometry before the feature: nothing but the error.
TEST(DirectionArithmetic, ADatumLineOutOfReachIsRefusedBeforeAnyFeatureOrBody) {
  for (const ReachCase& c : kOutOfReach) {
    SCOPED_TRACE(c.name);
    SweepPart part;
    const std::vector<std::string> before = part.FeatureNames();
    VYKError* err =
        vyktest::CatchPlatformError([&] { part.factory->CreateLineDatumPtDirCoord(c.origin, c.direction); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "OutOfReach");
    EXPECT_EQ(std::string(err->GetMessageText()).rfind("the origin", 0), 0u) << err->GetMessageText();
    err->Flush();
    EXPECT_EQ(part.FeatureNames(), before);
    EXPECT_EQ(part.geo->GetObjectCount(), 0);
  }
}

// The explicit axis is made first, as described; the geometry factory's refusal reaches the
// caller and the axis stays, a datum with its kind, without a body.
TEST(DirectionArithmetic, AnExplicitAxisOutOfReachStaysWithTheErrorPassedOn) {
  for (const ReachCase& c : kOutOfReach) {
    SCOPED_TRACE(c.name);
    SweepPart part;
    const size_t before = part.FeatureNames().size();
    const int number = 5;
    VYKError* err =
        vyktest::CatchPlatformError([&] { part.factory->CreateAxisExplicit(number, c.origin, c.direction); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "OutOfReach");
    err->Flush();
    const std::vector<VYKISpecObject_var> features = part.Features();
    ASSERT_EQ(features.size(), before + 2) << "the axis and its type object";
    EXPECT_EQ(features[before]->GetType().ToStdString(), "HUXAxisExplicit");
    EXPECT_EQ(part.geo->GetObjectCount(), 0) << "no line, no body";
  }
}

}  // namespace
