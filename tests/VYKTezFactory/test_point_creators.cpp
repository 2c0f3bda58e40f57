// The point creators of the public factory: the platform calls of each, in order, with the
// values they pass; what a missing start-up, a refused kind interface and a failing platform
// call give the caller; the datum points forwarded to the private factory; and the point kinds
// read back by the sub-type tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKMetaClass.h"
#include "VYKNukEngine.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;

// A part with its factories made (so that only a creator's own calls are journaled) and the
// inputs the creators take: two points, a curve, a surface, a plane, a direction and three
// length parameters.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var point1 = factory->CreateZeroDim();  // HUXZeroDim.1
  VYKISpecObject_var point2 = factory->CreateZeroDim();  // HUXZeroDim.2
  VYKISpecObject_var curve = factory->CreateMonoDim();   // HUXMonoDim.1
  VYKISpecObject_var surface = factory->CreateBiDim();   // HUXBiDim.1
  VYKISpecObject_var plane = Make("HUXPlane");           // HUXPlane.1
  VYKIHUXDirection_var direction{Make("HUXDirection")};  // HUXDirection.1
  VYKINukParm_var x = Length("X", 0.01), y = Length("Y", 0.01), z = Length("Z", 0.01);

  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* lateType) const {
    return VYKTezFactoryUtilities::InstanciateHUXStartUp(lateType, cont);
  }
};

struct PointCreators : hux_test::AuditedTest {};

// The lines of C3 and C4: the feature from its start-up, then its kind's type object made,
// configured and written.
Lines Stamped(const std::string& startUp, const std::string& feature, int index, const std::string& typeObject) {
  return {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + startUp + ", VYKHybridShape.feat, )",
          "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + typeObject + ", VYKHybridShape.feat, )",
          "VYKIAlgorithmConfiguration::InitConfiguration(" + typeObject + ".1)",
          "VYKISpecAttrAccess::SetInteger(" + feature + "; Type, " + std::to_string(index) + ", 0)",
          "VYKISpecAttrAccess::SetSpecObject(" + feature + "; TypeObject, " + typeObject + ".1, 0)"};
}
// C9: the mark through the datum behaviour (top field of "VisuGraph" 1 or 2).
Lines NotADatum(const std::string& feature) {
  return {"VYKISurfacicDatumBehavior::UnsetDatum(" + feature + ")",
          "VYKISpecAttrAccess::SetInteger(" + feature + "; VisuGraph, 268435456, 0)"};
}
Lines ADatum(const std::string& feature) {
  return {"VYKISurfacicDatumBehavior::SetDatum(" + feature + ")",
          "VYKISpecAttrAccess::SetInteger(" + feature + "; VisuGraph, 536870912, 0)"};
}

enum class Datum { NotADatum, ADatum, Untouched };

struct PointCase {
  const char* name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  const char* startUp;     // of the new feature
  int index;               // its "Type"
  const char* typeObject;  // the start-up of its type object
  const char* kindInterface;
  Lines setters;  // the kind's calls, between the kind stamp and the datum mark
  Datum datum;
  Lines after;  // calls after the datum mark
};

const PointCase kPointCases[] = {
    {"CreatePointCoordNoRef",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointCoordNoRef(p.x, p.y, p.z)); },
     "HUXPoint",
     0,
     "HUXPointCoord",
     "VYKIHUXPointCoord",
     {"VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; X, Y, Z)"},
     Datum::NotADatum,
     {}},
    // The twin makes the point first, so the reference comes after the datum mark.
    {"CreatePointCoord",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointCoord(p.x, p.y, p.z, p.point1)); },
     "HUXPoint",
     0,
     "HUXPointCoord",
     "VYKIHUXPointCoord",
     {"VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; X, Y, Z)"},
     Datum::NotADatum,
     {"VYKIHUXPointCoord::SetRefPoint(HUXPoint.1; HUXZeroDim.1)"}},
    {"CreatePointCoord without reference",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointCoord(p.x, p.y, p.z, nullptr)); },
     "HUXPoint",
     0,
     "HUXPointCoord",
     "VYKIHUXPointCoord",
     {"VYKIHUXPointCoord::SetCoordinates(HUXPoint.1; X, Y, Z)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnSurface",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnSurface(p.surface, p.point1, p.direction, p.x)); },
     "HUXPoint",
     1,
     "HUXPointOnSurface",
     "VYKIHUXPointOnSurface",
     {"VYKIHUXPointOnSurface::SetSupport(HUXPoint.1; HUXBiDim.1)",
      "VYKIHUXPointOnSurface::SetRefPoint(HUXPoint.1; HUXZeroDim.1)",
      "VYKIHUXPointOnSurface::SetDirection(HUXPoint.1; HUXDirection.1)",
      "VYKIHUXPointOnSurface::SetDistance(HUXPoint.1; X)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnSurface without reference",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnSurface(p.surface, nullptr, p.direction, p.x)); },
     "HUXPoint",
     1,
     "HUXPointOnSurface",
     "VYKIHUXPointOnSurface",
     {"VYKIHUXPointOnSurface::SetSupport(HUXPoint.1; HUXBiDim.1)",
      "VYKIHUXPointOnSurface::SetDirection(HUXPoint.1; HUXDirection.1)",
      "VYKIHUXPointOnSurface::SetDistance(HUXPoint.1; X)"},
     Datum::NotADatum,
     {}},
    // An empty input that is not optional is handed on empty.
    {"CreatePointOnSurface without direction",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnSurface(p.surface, p.point1, nullptr, p.x)); },
     "HUXPoint",
     1,
     "HUXPointOnSurface",
     "VYKIHUXPointOnSurface",
     {"VYKIHUXPointOnSurface::SetSupport(HUXPoint.1; HUXBiDim.1)",
      "VYKIHUXPointOnSurface::SetRefPoint(HUXPoint.1; HUXZeroDim.1)",
      "VYKIHUXPointOnSurface::SetDirection(HUXPoint.1; (null))", "VYKIHUXPointOnSurface::SetDistance(HUXPoint.1; X)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnCurve",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnCurve(p.curve, p.point1, p.x, 3, -1)); },
     "HUXPoint",
     2,
     "HUXPointOnCurve",
     "VYKIHUXPointOnCurve",
     {"VYKIHUXPointOnCurve::SetSupport(HUXPoint.1; HUXMonoDim.1)",
      "VYKIHUXPointOnCurve::SetRefPoint(HUXPoint.1; HUXZeroDim.1)", "VYKIHUXPointOnCurve::SetValue(HUXPoint.1; X)",
      "VYKIHUXPointOnCurve::SetMode(HUXPoint.1; 3)", "VYKIHUXPointOnCurve::SetSecondMode(HUXPoint.1; -1)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnCurve without reference",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnCurve(p.curve, nullptr, p.x, 0, 1)); },
     "HUXPoint",
     2,
     "HUXPointOnCurve",
     "VYKIHUXPointOnCurve",
     {"VYKIHUXPointOnCurve::SetSupport(HUXPoint.1; HUXMonoDim.1)", "VYKIHUXPointOnCurve::SetValue(HUXPoint.1; X)",
      "VYKIHUXPointOnCurve::SetMode(HUXPoint.1; 0)", "VYKIHUXPointOnCurve::SetSecondMode(HUXPoint.1; 1)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnPlane",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnPlane(p.plane, p.point1, p.x, p.y)); },
     "HUXPoint",
     3,
     "HUXPointOnPlane",
     "VYKIHUXPointOnPlane",
     {"VYKIHUXPointOnPlane::SetSupport(HUXPoint.1; HUXPlane.1)",
      "VYKIHUXPointOnPlane::SetRefPoint(HUXPoint.1; HUXZeroDim.1)",
      "VYKIHUXPointOnPlane::SetCoordinates(HUXPoint.1; X, Y)"},
     Datum::NotADatum,
     {}},
    {"CreatePointOnPlane without reference",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointOnPlane(p.plane, nullptr, p.y, p.x)); },
     "HUXPoint",
     3,
     "HUXPointOnPlane",
     "VYKIHUXPointOnPlane",
     {"VYKIHUXPointOnPlane::SetSupport(HUXPoint.1; HUXPlane.1)",
      "VYKIHUXPointOnPlane::SetCoordinates(HUXPoint.1; Y, X)"},
     Datum::NotADatum,
     {}},
    {"CreatePointCenter",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointCenter(p.curve)); },
     "HUXPoint",
     4,
     "HUXPointCenter",
     "VYKIHUXPointCenter",
     {"VYKIHUXPointCenter::SetCurve(HUXPoint.1; HUXMonoDim.1)"},
     Datum::NotADatum,
     {}},
    {"CreatePointTangent",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointTangent(p.curve, p.direction)); },
     "HUXPoint",
     5,
     "HUXPointTangent",
     "VYKIHUXPointTangent",
     {"VYKIHUXPointTangent::SetCurve(HUXPoint.1; HUXMonoDim.1)",
      "VYKIHUXPointTangent::SetDirection(HUXPoint.1; HUXDirection.1)"},
     Datum::NotADatum,
     {}},
    {"CreatePointBetween",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointBetween(p.point1, p.point2, p.x, -1, p.surface)); },
     "HUXPoint",
     6,
     "HUXPointBetween",
     "VYKIHUXPointBetween",
     {"VYKIHUXPointBetween::SetFirstPoint(HUXPoint.1; HUXZeroDim.1)",
      "VYKIHUXPointBetween::SetSecondPoint(HUXPoint.1; HUXZeroDim.2)", "VYKIHUXPointBetween::SetRatio(HUXPoint.1; X)",
      "VYKIHUXPointBetween::SetOrientation(HUXPoint.1; -1)", "VYKIHUXPointBetween::SetSupport(HUXPoint.1; HUXBiDim.1)"},
     Datum::NotADatum,
     {}},
    {"CreatePointBetween without support",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointBetween(p.point2, p.point1, p.x, 1, nullptr)); },
     "HUXPoint",
     6,
     "HUXPointBetween",
     "VYKIHUXPointBetween",
     {"VYKIHUXPointBetween::SetFirstPoint(HUXPoint.1; HUXZeroDim.2)",
      "VYKIHUXPointBetween::SetSecondPoint(HUXPoint.1; HUXZeroDim.1)", "VYKIHUXPointBetween::SetRatio(HUXPoint.1; X)",
      "VYKIHUXPointBetween::SetOrientation(HUXPoint.1; 1)"},
     Datum::NotADatum,
     {}},
    // The point as a knowledge parameter: no setter and no datum mark.
    {"CreatePointParameter",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointParameter()); },
     "HUXPoint",
     29,
     "HUXInternal",
     "VYKINukParm",
     {},
     Datum::Untouched,
     {}},
    // The input-less point: marked a datum, no setter.
    {"CreatePointExplicit",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePointExplicit()); },
     "HUXPoint",
     30,
     "HUXInternal",
     "VYKIHUXPoint",
     {},
     Datum::ADatum,
     {}},
    // The cutting points: the point kinds on another start-up, with no datum mark.
    {"CreateCuttingPointOnCurve",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCuttingPointOnCurve(p.curve, p.point2, p.y, 1, 2)); },
     "HUXCuttingPoint",
     2,
     "HUXPointOnCurve",
     "VYKIHUXPointOnCurve",
     {"VYKIHUXPointOnCurve::SetSupport(HUXCuttingPoint.1; HUXMonoDim.1)",
      "VYKIHUXPointOnCurve::SetRefPoint(HUXCuttingPoint.1; HUXZeroDim.2)",
      "VYKIHUXPointOnCurve::SetValue(HUXCuttingPoint.1; Y)", "VYKIHUXPointOnCurve::SetMode(HUXCuttingPoint.1; 1)",
      "VYKIHUXPointOnCurve::SetSecondMode(HUXCuttingPoint.1; 2)"},
     Datum::Untouched,
     {}},
    {"CreateCuttingPointOnCurve without reference",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCuttingPointOnCurve(p.curve, nullptr, p.y, 1, 2)); },
     "HUXCuttingPoint",
     2,
     "HUXPointOnCurve",
     "VYKIHUXPointOnCurve",
     {"VYKIHUXPointOnCurve::SetSupport(HUXCuttingPoint.1; HUXMonoDim.1)",
      "VYKIHUXPointOnCurve::SetValue(HUXCuttingPoint.1; Y)", "VYKIHUXPointOnCurve::SetMode(HUXCuttingPoint.1; 1)",
      "VYKIHUXPointOnCurve::SetSecondMode(HUXCuttingPoint.1; 2)"},
     Datum::Untouched,
     {}},
    {"CreateCuttingPointCoord",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCuttingPointCoord(p.z, p.y, p.x)); },
     "HUXCuttingPoint",
     0,
     "HUXPointCoord",
     "VYKIHUXPointCoord",
     {"VYKIHUXPointCoord::SetCoordinates(HUXCuttingPoint.1; Z, Y, X)"},
     Datum::Untouched,
     {}},
};

std::string FeatureName(const PointCase& c) { return std::string(c.startUp) + ".1"; }

Lines ExpectedSteps(const PointCase& c) {
  const std::string feature = FeatureName(c);
  Lines datum = c.datum == Datum::NotADatum ? NotADatum(feature) : c.datum == Datum::ADatum ? ADatum(feature) : Lines{};
  return Stamped(c.startUp, feature, c.index, c.typeObject) + c.setters + datum + c.after;
}

// The datum information of a new, untouched feature of that start-up, in a part of its own.
int DatumInfoOfAFresh(const char* startUp) {
  Part other;
  return VYKTezDatumServices::ReadDatumInfo(other.Make(startUp));
}

TEST_F(PointCreators, EachCreatorMakesItsCallsInItsOrder) {
  VYKNukEngine::DeclareParameterType("HUXPoint");  // the host's knowledge engine takes points as parameters
  for (const PointCase& c : kPointCases) {
    SCOPED_TRACE(c.name);
    const int freshDatumInfo = DatumInfoOfAFresh(c.startUp);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    EXPECT_EQ(StepsOf(journal), ExpectedSteps(c));
    journal.Clear();

    // The result is the new feature, through its kind interface.
    ASSERT_TRUE(result);
    VYKISpecObject_var feature(result);
    ASSERT_TRUE(feature);
    EXPECT_EQ(feature->GetName().ToStdString(), FeatureName(c));
    EXPECT_EQ(feature->GetType().ToStdString(), c.startUp);
    EXPECT_EQ(TypeOf(feature), c.index);
    EXPECT_EQ(TypeObjectOf(feature), c.typeObject);
    switch (c.datum) {
      case Datum::NotADatum:
        EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 0);
        break;
      case Datum::ADatum:
        EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 1);
        break;
      case Datum::Untouched:
        EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), freshDatumInfo) << "as its start-up made it";
        break;
    }
  }
}

// ===== The kinds read back.

struct PointTest {
  const char* name;
  int (*test)(VYKBaseUnknown*, const IID&);
  int index;
};
const PointTest kPointTests[] = {
    {"VYKTezIsACoordPoint", VYKTezIsACoordPoint, 0},          {"VYKTezIsAOnSurfPoint", VYKTezIsAOnSurfPoint, 1},
    {"VYKTezIsAOnCurvePoint", VYKTezIsAOnCurvePoint, 2},      {"VYKTezIsAOnPlanePoint", VYKTezIsAOnPlanePoint, 3},
    {"VYKTezIsACenterPoint", VYKTezIsACenterPoint, 4},        {"VYKTezIsATangentPoint", VYKTezIsATangentPoint, 5},
    {"VYKTezIsABetweenPoint", VYKTezIsABetweenPoint, 6},      {"VYKTezIsANUKPoint", VYKTezIsANUKPoint, 29},
    {"VYKTezIsAnExplicitPoint", VYKTezIsAnExplicitPoint, 30},
};

TEST_F(PointCreators, EachPointAnswersItsOwnSubTypeTestAndNoOther) {
  VYKNukEngine::DeclareParameterType("HUXPoint");
  factory_test::ExpectEachAnswersItsOwnSubTypeTestAndNoOther<Part>(kPointCases, kPointTests);
}

// ===== Failures.

// Without its start-up the feature is empty, and the private factory taken from it too: the
// kind maker's call raises the null-pointer error, which reaches the caller. Nothing is made.
TEST_F(PointCreators, AMissingStartUpRaisesTheNullPointerError) {
  factory_test::ExpectAMissingStartUpRaisesTheNullPointerError<Part>(
      kPointCases, [](const PointCase& c) { return std::string(c.startUp); });
}

// A point that does not answer its kind interface is left in the container as far as it was
// made: its kind stamped and, where the creator marks it, not a datum. The caller gets nothing,
// and no error.
TEST_F(PointCreators, ARefusedKindInterfaceGivesAnEmptyResultAndLeavesThePoint) {
  VYKNukEngine::DeclareParameterType("HUXPoint");
  for (const PointCase& c : kPointCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType(c.startUp, c.kindInterface);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    const std::string name = FeatureName(c);
    Lines datum = c.datum == Datum::NotADatum ? NotADatum(name) : c.datum == Datum::ADatum ? ADatum(name) : Lines{};
    EXPECT_EQ(StepsOf(journal), Stamped(c.startUp, name, c.index, c.typeObject) + datum) << "no setter";

    VYKISpecObject_var left = part.Feature(name);
    ASSERT_TRUE(left) << "the point stays in the container";
    EXPECT_EQ(TypeOf(left), c.index);
    EXPECT_EQ(TypeObjectOf(left), c.typeObject);
    if (c.datum == Datum::NotADatum) {
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(left), 0);
    }
    if (c.datum == Datum::ADatum) {
      EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(left), 1);
    }
  }
}

// A platform error raised by any platform call of a creator reaches the caller as the same
// object, thrown on by the creator's handler; an exception of another kind passes untouched.
// Either way the creator's references are released, and the steps after the failing call are
// not run.
TEST_F(PointCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  VYKNukEngine::DeclareParameterType("HUXPoint");
  factory_test::ExpectAFailingCallReachesTheCaller<Part>(
      kPointCases, [](const PointCase& c) { return ExpectedSteps(c); }, [](Part&, std::size_t) {});
}

// ===== The datum points, made by the private factory.

// Without a private factory on the container, the datum point by coordinates makes nothing and
// says nothing; the named one raises the null-pointer error. Neither reads its coordinates: a
// null pointer is as good as any.
TEST_F(PointCreators, TheDatumPointsNeedThePrivateFactory) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  const double origin[3] = {1.0, 2.0, 3.0};
  for (const double* coordinates : {static_cast<const double*>(origin), static_cast<const double*>(nullptr)}) {
    SCOPED_TRACE(coordinates ? "coordinates" : "a null pointer");
    vyktest::Journal journal;
    VYKISpecObject_var point;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { point = part.factory->CreatePointDatumCoord(coordinates); }), nullptr);
    EXPECT_FALSE(point);

    VYKError* err = vyktest::CatchPlatformError([&] { point = part.factory->CreatePointDatum(coordinates, "Origin"); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
    EXPECT_STRNE(err->GetSourceFile(), "") << "as raised: no handler of the creator's own";
    err->Flush();
    EXPECT_FALSE(point);
    EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
  }
}

// With a private factory, the datum points are its explicit points with their geometry where
// the caller put it: the named one at its coordinates, with its name; the one by coordinates
// without a name, at the origin when it is given no coordinates. Only the named one refuses a
// null pointer, before anything is made.
TEST_F(PointCreators, TheDatumPointsAreThePrivateFactorysExplicitPoints) {
  struct Case {
    const char* name;
    std::function<VYKISpecObject_var(Part&)> create;
    const char* geometry;  // the point the geometry is made at
    Lines alias;
  };
  static const double kWhere[3] = {1.0, -2.5, 3.0};
  const Case cases[] = {
      {"CreatePointDatum",
       [](Part& p) { return p.factory->CreatePointDatum(kWhere, "Origin"); },
       "VYKGeoFactory::CreatePoint(VYKGeoFactory; (1, -2.5, 3))",
       {"VYKIAlias::SetAlias(HUXPoint.1; Origin)"}},
      {"CreatePointDatumCoord",
       [](Part& p) { return p.factory->CreatePointDatumCoord(kWhere); },
       "VYKGeoFactory::CreatePoint(VYKGeoFactory; (1, -2.5, 3))",
       {}},
      {"CreatePointDatumCoord without coordinates",
       [](Part& p) { return p.factory->CreatePointDatumCoord(nullptr); },
       "VYKGeoFactory::CreatePoint(VYKGeoFactory; (0, 0, 0))",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKISpecObject_var point = c.create(part);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->GetName().ToStdString(), "HUXPoint.1");
    EXPECT_EQ(TypeOf(point), 30);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(point), 1);
    EXPECT_EQ(journal.Lines("VYKGeoFactory::CreatePoint"), Lines{c.geometry});
    // The explicit point's own steps, in their order, among the private factory's.
    const Lines own = Stamped("HUXPoint", "HUXPoint.1", 30, "HUXInternal") + ADatum("HUXPoint.1");
    const Lines steps = StepsOf(journal);
    auto at = steps.begin();
    for (const std::string& line : own) {
      at = std::find(at, steps.end(), line);
      EXPECT_NE(at, steps.end()) << line;
    }
    EXPECT_EQ(journal.Lines("VYKIAlias"), c.alias);
  }

  Part part;
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError([&] { part.factory->CreatePointDatum(nullptr, "Origin"); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  err->Flush();
  EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
}

}  // namespace
