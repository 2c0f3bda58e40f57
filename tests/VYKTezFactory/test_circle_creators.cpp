// The circle creators of the public factory: the platform calls of each, in order, with the
// values they pass (kind setters, then the family's limitation and angles, then the datum
// mark); what a missing start-up, a refused interface, a missing type object and a failing
// platform call give the caller; and the circle kinds read back by the sub-type tests.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;

// A part with its factories made (so that only a creator's own calls are journaled) and the
// inputs the creators take: three points, three curves, an axis, a support surface and three
// parameters (a radius and the start and end angles).
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var p1 = factory->CreateZeroDim(), p2 = factory->CreateZeroDim(), p3 = factory->CreateZeroDim();
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim(), c3 = factory->CreateMonoDim();
  VYKISpecObject_var axis = factory->CreateMonoDim();  // HUXMonoDim.4
  VYKISpecObject_var support = factory->CreateBiDim();
  VYKINukParm_var radius = Parm("R"), start = Parm("Start"), end = Parm("End");

  ~Part() { doc->Close(); }
  VYKINukParm_var Parm(const char* name) const { return Length(name, 0.01); }
};

struct CircleCreators : hux_test::AuditedTest {};

const std::string kCircle = "HUXCircle.1";
const std::string kNewCircle =
    "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXCircle, VYKHybridShape.feat, )";

// The kind stamp after the start-up: the kind's type object made, configured and written.
Lines KindMade(const std::string& typeObject) {
  return {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + typeObject + ", VYKHybridShape.feat, )",
          "VYKIAlgorithmConfiguration::InitConfiguration(" + typeObject + ".1)"};
}
Lines KindWritten(int index, const std::string& typeObjectName) {
  return {"VYKISpecAttrAccess::SetInteger(HUXCircle.1; Type, " + std::to_string(index) + ", 0)",
          "VYKISpecAttrAccess::SetSpecObject(HUXCircle.1; TypeObject, " + typeObjectName + ", 0)"};
}
const Lines kNotADatum = {"VYKISurfacicDatumBehavior::UnsetDatum(HUXCircle.1)",
                          "VYKISpecAttrAccess::SetInteger(HUXCircle.1; VisuGraph, 268435456, 0)"};
const Lines kADatum = {"VYKISurfacicDatumBehavior::SetDatum(HUXCircle.1)",
                       "VYKISpecAttrAccess::SetInteger(HUXCircle.1; VisuGraph, 536870912, 0)"};

struct CircleCase {
  const char* name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  int index;
  const char* typeObject;  // the start-up of the kind's type object
  const char* kindInterface;
  Lines setters;  // the kind's calls
  Lines family;   // then those of VYKIHUXCircle
  bool datum;     // marked a datum, else not one
  // Stops without a type object rather than carry on with an empty one.
  bool needsTypeObject;
};

const CircleCase kCircleCases[] = {
    {"CreateCircleCtrRad",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleCtrRad(p.p1, p.support, 1, p.radius, p.start, p.end));
     },
     0,
     "HUXCircleCtrRad",
     "VYKIHUXCircleCtrRad",
     {"VYKIHUXCircleCtrRad::SetCenter(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCtrRad::SetSupport(HUXCircle.1; HUXBiDim.1)", "VYKIHUXCircleCtrRad::SetRadius(HUXCircle.1; R)",
      "VYKIHUXCircleCtrRad::SetGeodesic(HUXCircle.1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 0)", "VYKIHUXCircle::SetStartAndEndAngles(HUXCircle.1; Start, End)"},
     false,
     false},
    {"CreateCircleCtrRad, not geodesic",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleCtrRad(p.p1, p.support, 0, p.radius, p.end, p.start));
     },
     0,
     "HUXCircleCtrRad",
     "VYKIHUXCircleCtrRad",
     {"VYKIHUXCircleCtrRad::SetCenter(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCtrRad::SetSupport(HUXCircle.1; HUXBiDim.1)", "VYKIHUXCircleCtrRad::SetRadius(HUXCircle.1; R)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 0)", "VYKIHUXCircle::SetStartAndEndAngles(HUXCircle.1; End, Start)"},
     false,
     false},
    // Empty inputs are handed on empty.
    {"CreateCircleCtrRad with empty inputs",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleCtrRad(nullptr, nullptr, 0, nullptr, nullptr, nullptr));
     },
     0,
     "HUXCircleCtrRad",
     "VYKIHUXCircleCtrRad",
     {"VYKIHUXCircleCtrRad::SetCenter(HUXCircle.1; (null))", "VYKIHUXCircleCtrRad::SetSupport(HUXCircle.1; (null))",
      "VYKIHUXCircleCtrRad::SetRadius(HUXCircle.1; (null))"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 0)",
      "VYKIHUXCircle::SetStartAndEndAngles(HUXCircle.1; (null), (null))"},
     false,
     false},
    // The point on the circle before the support, the geodesic choice after the support.
    {"CreateCircleCtrPt",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleCtrPt(p.p1, p.p2, p.support, 1, p.start, p.end)); },
     1,
     "HUXCircleCtrPt",
     "VYKIHUXCircleCtrPt",
     {"VYKIHUXCircleCtrPt::SetCenter(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCtrPt::SetRefPoint(HUXCircle.1; HUXZeroDim.2)",
      "VYKIHUXCircleCtrPt::SetSupport(HUXCircle.1; HUXBiDim.1)", "VYKIHUXCircleCtrPt::SetGeodesic(HUXCircle.1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 0)", "VYKIHUXCircle::SetStartAndEndAngles(HUXCircle.1; Start, End)"},
     false,
     false},
    {"CreateCircleCtrPt, not geodesic",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleCtrPt(p.p2, p.p1, p.support, 0, p.start, p.end)); },
     1,
     "HUXCircleCtrPt",
     "VYKIHUXCircleCtrPt",
     {"VYKIHUXCircleCtrPt::SetCenter(HUXCircle.1; HUXZeroDim.2)",
      "VYKIHUXCircleCtrPt::SetRefPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCtrPt::SetSupport(HUXCircle.1; HUXBiDim.1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 0)", "VYKIHUXCircle::SetStartAndEndAngles(HUXCircle.1; Start, End)"},
     false,
     false},
    // The geodesic choice after the radius, before the orientation.
    {"CreateCircle2PointsRad",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircle2PointsRad(p.p1, p.p2, p.support, 1, p.radius, -1));
     },
     2,
     "HUXCircle2PointsRad",
     "VYKIHUXCircle2PointsRad",
     {"VYKIHUXCircle2PointsRad::SetFirstPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircle2PointsRad::SetSecondPoint(HUXCircle.1; HUXZeroDim.2)",
      "VYKIHUXCircle2PointsRad::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircle2PointsRad::SetRadius(HUXCircle.1; R)", "VYKIHUXCircle2PointsRad::SetGeodesic(HUXCircle.1)",
      "VYKIHUXCircle2PointsRad::SetOrientation(HUXCircle.1; -1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircle2PointsRad, not geodesic",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircle2PointsRad(p.p2, p.p1, p.support, 0, p.radius, 1));
     },
     2,
     "HUXCircle2PointsRad",
     "VYKIHUXCircle2PointsRad",
     {"VYKIHUXCircle2PointsRad::SetFirstPoint(HUXCircle.1; HUXZeroDim.2)",
      "VYKIHUXCircle2PointsRad::SetSecondPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircle2PointsRad::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircle2PointsRad::SetRadius(HUXCircle.1; R)", "VYKIHUXCircle2PointsRad::SetOrientation(HUXCircle.1; 1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircle3Points",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircle3Points(p.p1, p.p2, p.p3)); },
     3,
     "HUXCircle3Points",
     "VYKIHUXCircle3Points",
     {"VYKIHUXCircle3Points::SetElement1(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircle3Points::SetElement2(HUXCircle.1; HUXZeroDim.2)",
      "VYKIHUXCircle3Points::SetElement3(HUXCircle.1; HUXZeroDim.3)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircleBitangentRadius",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleBitangentRadius(p.c1, p.c2, p.support, p.radius, 1, -1));
     },
     4,
     "HUXCircleBitangentRad",
     "VYKIHUXCircleBitangentRadius",
     {"VYKIHUXCircleBitangentRadius::SetElement1(HUXCircle.1; HUXMonoDim.1)",
      "VYKIHUXCircleBitangentRadius::SetElement2(HUXCircle.1; HUXMonoDim.2)",
      "VYKIHUXCircleBitangentRadius::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircleBitangentRadius::SetRadius(HUXCircle.1; R)",
      "VYKIHUXCircleBitangentRadius::SetOrientation(HUXCircle.1; 1)",
      "VYKIHUXCircleBitangentRadius::SetOrientation2(HUXCircle.1; -1)",
      "VYKIHUXCircleBitangentRadius::SetTrim(HUXCircle.1; 0)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircleBitangentPoint",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleBitangentPoint(p.c1, p.c2, p.p1, p.support, -1, 1));
     },
     5,
     "HUXCircleBitangentPt",
     "VYKIHUXCircleBitangentPoint",
     {"VYKIHUXCircleBitangentPoint::SetElement1(HUXCircle.1; HUXMonoDim.1)",
      "VYKIHUXCircleBitangentPoint::SetElement2(HUXCircle.1; HUXMonoDim.2)",
      "VYKIHUXCircleBitangentPoint::SetRefPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleBitangentPoint::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircleBitangentPoint::SetOrientation(HUXCircle.1; -1)",
      "VYKIHUXCircleBitangentPoint::SetOrientation2(HUXCircle.1; 1)",
      "VYKIHUXCircleBitangentPoint::SetTrim(HUXCircle.1; 0)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircleTritangent",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateCircleTritangent(p.c1, p.c2, p.c3, p.support, 1, -1, -1));
     },
     6,
     "HUXCircleTritangent",
     "VYKIHUXCircleTritangent",
     {"VYKIHUXCircleTritangent::SetElement1(HUXCircle.1; HUXMonoDim.1)",
      "VYKIHUXCircleTritangent::SetElement2(HUXCircle.1; HUXMonoDim.2)",
      "VYKIHUXCircleTritangent::SetElement3(HUXCircle.1; HUXMonoDim.3)",
      "VYKIHUXCircleTritangent::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircleTritangent::SetOrientation(HUXCircle.1; 1)",
      "VYKIHUXCircleTritangent::SetOrientation2(HUXCircle.1; -1)",
      "VYKIHUXCircleTritangent::SetOrientation3(HUXCircle.1; -1)", "VYKIHUXCircleTritangent::SetTrim(HUXCircle.1; 0)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 2)"},
     false,
     false},
    {"CreateCircleCenterTangent",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleCenterTangent(p.p1, p.c1, p.support, p.radius)); },
     7,
     "HUXCircleCenterTangent",
     "VYKIHUXCircleCenterTangent",
     {"VYKIHUXCircleCenterTangent::SetElement1(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCenterTangent::SetElement2(HUXCircle.1; HUXMonoDim.1)",
      "VYKIHUXCircleCenterTangent::SetSupport(HUXCircle.1; HUXBiDim.1)",
      "VYKIHUXCircleCenterTangent::SetRadius(HUXCircle.1; R)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 1)"},
     false,
     true},
    // The point before the axis; the projection flag passed as it is, false too.
    {"CreateCircleCenterAxis",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleCenterAxis(p.axis, p.p1, p.radius, 1)); },
     8,
     "HUXCircleCenterAxis",
     "VYKIHUXCircleCenterAxis",
     {"VYKIHUXCircleCenterAxis::SetAxis(HUXCircle.1; HUXMonoDim.4)",
      "VYKIHUXCircleCenterAxis::SetPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCenterAxis::SetRadius(HUXCircle.1; R)",
      "VYKIHUXCircleCenterAxis::SetProjectionMode(HUXCircle.1; 1)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 1)"},
     false,
     true},
    {"CreateCircleCenterAxis, no projection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleCenterAxis(p.axis, p.p1, p.radius, 0)); },
     8,
     "HUXCircleCenterAxis",
     "VYKIHUXCircleCenterAxis",
     {"VYKIHUXCircleCenterAxis::SetAxis(HUXCircle.1; HUXMonoDim.4)",
      "VYKIHUXCircleCenterAxis::SetPoint(HUXCircle.1; HUXZeroDim.1)",
      "VYKIHUXCircleCenterAxis::SetRadius(HUXCircle.1; R)",
      "VYKIHUXCircleCenterAxis::SetProjectionMode(HUXCircle.1; 0)"},
     {"VYKIHUXCircle::SetLimitation(HUXCircle.1; 1)"},
     false,
     true},
    // The input-less circle: a datum, through the family interface, with no setter at all.
    {"CreateCircleExplicit",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCircleExplicit()); },
     30,
     "HUXInternal",
     "VYKIHUXCircle",
     {},
     {},
     true,
     false},
};

Lines ExpectedSteps(const CircleCase& c) {
  return Lines{kNewCircle} + KindMade(c.typeObject) + KindWritten(c.index, std::string(c.typeObject) + ".1") +
         c.setters + c.family + (c.datum ? kADatum : kNotADatum);
}

TEST_F(CircleCreators, EachCreatorMakesItsCallsInItsOrder) {
  for (const CircleCase& c : kCircleCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    EXPECT_EQ(StepsOf(journal), ExpectedSteps(c));

    ASSERT_TRUE(result);
    VYKISpecObject_var circle(result);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->GetName().ToStdString(), kCircle);
    EXPECT_EQ(circle->GetType().ToStdString(), "HUXCircle");
    EXPECT_EQ(TypeOf(circle), c.index);
    EXPECT_EQ(TypeObjectOf(circle), c.typeObject);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(circle), c.datum ? 1 : 0);
  }
}

// ===== The kinds read back.

struct CircleTest {
  const char* name;
  int (*test)(VYKBaseUnknown*, const IID&);
  int index;
};
const CircleTest kCircleTests[] = {
    {"VYKTezIsACtrRadCircle", VYKTezIsACtrRadCircle, 0},
    {"VYKTezIsACtrPtCircle", VYKTezIsACtrPtCircle, 1},
    {"VYKTezIsA2PointsRadCircle", VYKTezIsA2PointsRadCircle, 2},
    {"VYKTezIsA3PointsCircle", VYKTezIsA3PointsCircle, 3},
    {"VYKTezIsABitangentRadiusCircle", VYKTezIsABitangentRadiusCircle, 4},
    {"VYKTezIsABitangentPointCircle", VYKTezIsABitangentPointCircle, 5},
    {"VYKTezIsATritangentCircle", VYKTezIsATritangentCircle, 6},
    {"VYKTezIsACenterTangentCircle", VYKTezIsACenterTangentCircle, 7},
    {"VYKTezIsACenterAxisCircle", VYKTezIsACenterAxisCircle, 8},
    {"VYKTezIsAnExplicitCircle", VYKTezIsAnExplicitCircle, 30},
};

TEST_F(CircleCreators, EachCircleAnswersItsOwnSubTypeTestAndNoOther) {
  factory_test::ExpectEachAnswersItsOwnSubTypeTestAndNoOther<Part>(kCircleCases, kCircleTests);
}

// ===== Failures.

// Without the start-up there is no feature to take the private factory from: the kind maker's
// call raises the null-pointer error, which reaches the caller, for all ten.
TEST_F(CircleCreators, AMissingStartUpRaisesTheNullPointerError) {
  factory_test::ExpectAMissingStartUpRaisesTheNullPointerError<Part>(kCircleCases,
                                                                     [](const CircleCase&) { return "HUXCircle"; });
}

// A circle that refuses its kind interface gets no kind setter and is not handed out, but is
// still limited and marked: it stays in the container with its kind.
TEST_F(CircleCreators, ARefusedKindInterfaceGivesAnEmptyResultAndLeavesTheCircle) {
  for (const CircleCase& c : kCircleCases) {
    if (c.index == 30) continue;  // its kind interface is the family's: below
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType("HUXCircle", c.kindInterface);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    EXPECT_EQ(StepsOf(journal), Lines{kNewCircle} + KindMade(c.typeObject) +
                                    KindWritten(c.index, std::string(c.typeObject) + ".1") + c.family + kNotADatum);
    VYKISpecObject_var left = part.Feature(kCircle);
    ASSERT_TRUE(left);
    EXPECT_EQ(TypeOf(left), c.index);
    EXPECT_EQ(TypeObjectOf(left), c.typeObject);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(left), 0);
  }
}

// Without the family interface the limitation and angles are skipped, silently; the kind and
// the datum mark are there. The explicit circle, handed out through that interface, is then
// not handed out at all.
TEST_F(CircleCreators, ARefusedFamilyInterfaceSkipsOnlyTheFamilyStep) {
  for (const CircleCase& c : kCircleCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType("HUXCircle", "VYKIHUXCircle");
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_EQ(!!result, c.index != 30);
    EXPECT_EQ(StepsOf(journal), Lines{kNewCircle} + KindMade(c.typeObject) +
                                    KindWritten(c.index, std::string(c.typeObject) + ".1") + c.setters +
                                    (c.datum ? kADatum : kNotADatum));
  }
}

// When the kind maker gives no type object (its start-up missing), the center-tangent and
// center-axis circles stop at once: the feature is left as instantiated and nothing is handed
// out. The other kinds carry on with an empty "TypeObject".
TEST_F(CircleCreators, WithoutATypeObjectTwoKindsStopAndTheOthersCarryOn) {
  for (const CircleCase& c : kCircleCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.HideStartUp(c.typeObject);
    const Lines kindNotMade = {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + std::string(c.typeObject) +
                               ", VYKHybridShape.feat, )"};
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    VYKISpecObject_var circle = part.Feature(kCircle);
    ASSERT_TRUE(circle);
    if (c.needsTypeObject) {
      EXPECT_FALSE(result);
      EXPECT_EQ(StepsOf(journal), Lines{kNewCircle} + kindNotMade);
      EXPECT_EQ(TypeOf(circle), -1) << "untouched";
      EXPECT_EQ(TypeObjectOf(circle), "(unset)");
    } else {
      EXPECT_TRUE(result);
      EXPECT_EQ(StepsOf(journal), Lines{kNewCircle} + kindNotMade + KindWritten(c.index, "(null)") + c.setters +
                                      c.family + (c.datum ? kADatum : kNotADatum));
      EXPECT_EQ(TypeOf(circle), c.index);
      EXPECT_EQ(TypeObjectOf(circle), "(null)");
    }
  }
}

// A platform error raised by any platform call of a creator reaches the caller as the same
// object, thrown on by the creator's handler; another exception passes untouched. Either way
// the references are released, and nothing after the failing call runs.
TEST_F(CircleCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectAFailingCallReachesTheCaller<Part>(
      kCircleCases, [](const CircleCase& c) { return ExpectedSteps(c); },
      [](Part& part, std::size_t i) {
        // Made before the failing call, the circle stays in the container.
        if (i > 0) {
          EXPECT_TRUE(part.Feature(kCircle));
        }
      });
}

}  // namespace
