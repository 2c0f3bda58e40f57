// The sweep and loft creators of the public factory: the platform calls of each sweep, in
// order, with empty and set guides and with and without positioning; the kinds they stamp; the
// loft chain with its orientations, points, tangents and spine; the loft's two hidden
// smoothing parameters; and what a missing start-up, a refused kind and a failing call give.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "VYKGeoFactory.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKIHUXFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKRawCollint.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;

const auto New = Step::New;
const auto Tolerance = Step::Tolerance;
const auto Configured = Step::Configured;
const auto NotADatum = Step::NotADatum;

// Three curves (HUXMonoDim.1 to .3), two surfaces (HUXBiDim.1, .2) and a parameter "V".
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim(), c3 = factory->CreateMonoDim();
  VYKISpecObject_var s1 = factory->CreateBiDim(), s2 = factory->CreateBiDim();
  VYKINukParm_var v = Length("V", 0.01);
  ~Part() { doc->Close(); }
};

struct SweepCreators : hux_test::AuditedTest {};

const std::string kSweep = "HUXSweep.1";

// A sweep's first steps: its start-up, its configuration, then its kind: the type object made
// by the sweep kind maker (the explicit kind's with its positioning inputs), "Type" and
// "TypeObject".
Lines SweepStart(int kind, const std::string& typeObject) {
  Lines lines{New("HUXSweep"), Configured(kSweep), New(typeObject)};
  if (kind == 0) lines.push_back(New("HUXSweepUnspecPosInputs"));
  lines.push_back(Configured(typeObject + ".1"));
  lines.push_back("VYKISpecAttrAccess::SetInteger(HUXSweep.1; Type, " + std::to_string(kind) + ", 0)");
  lines.push_back("VYKISpecAttrAccess::SetSpecObject(HUXSweep.1; TypeObject, " + typeObject + ".1, 0)");
  return lines;
}
// The positioning transformation (option 0), made by the private factory, then handed over.
const Lines kPositioning = {New("HUXPositionTransfo"), Configured("HUXPositionTransfo.1"),
                            "VYKIHUXPositionTransfo::SetIntegerOption(HUXPositionTransfo.1; 0)",
                            "VYKIHUXSweepUnspec::SetPositionTransfo(HUXSweep.1; HUXPositionTransfo.1)"};

std::string Unspec(const std::string& call) { return "VYKIHUXSweepUnspec::" + call; }

struct SweepCase {
  std::string name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  int kind;
  const char* kindInterface;
  const char* typeObject;
  Lines steps;  // after SweepStart
};

const SweepCase kSweepCases[] = {
    // The third argument before the first; every input handed on, empty or not.
    {"CreateSweepUnspec, no positioning",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepUnspec(p.c1, p.c2, p.s1, p.s2, 0)); }, 0,
     "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     Lines{Unspec("SetFirstElement(HUXSweep.1; HUXBiDim.1)"), Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"),
           Unspec("SetGuide(HUXSweep.1; HUXMonoDim.2, 2)"), Unspec("SetSecondElement(HUXSweep.1; HUXBiDim.2)")} +
         NotADatum(kSweep)},
    {"CreateSweepUnspec, positioned, empty inputs handed on",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepUnspec(p.c1, nullptr, nullptr, p.s2, 1)); }, 0,
     "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     kPositioning +
         Lines{Unspec("SetFirstElement(HUXSweep.1; (null))"), Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"),
               Unspec("SetGuide(HUXSweep.1; (null), 2)"), Unspec("SetSecondElement(HUXSweep.1; HUXBiDim.2)")} +
         NotADatum(kSweep)},
    // The first argument first; the only sweep with the tolerance.
    {"CreateSweepUnspecWithValue, no positioning",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepUnspecWithValue(p.c1, p.s1, p.s2, p.c2, p.v, 0)); },
     0, "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     Lines{Tolerance(kSweep), Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"),
           Unspec("SetFirstElement(HUXSweep.1; HUXBiDim.1)"), Unspec("SetSecondElement(HUXSweep.1; HUXBiDim.2)"),
           Unspec("SetThirdElement(HUXSweep.1; HUXMonoDim.2)"), Unspec("SetValue(HUXSweep.1; V, 1)")} +
         NotADatum(kSweep)},
    {"CreateSweepUnspecWithValue, positioned",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateSweepUnspecWithValue(p.c1, p.s1, nullptr, nullptr, nullptr, 1));
     },
     0, "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     Lines{Tolerance(kSweep)} + kPositioning +
         Lines{Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"), Unspec("SetFirstElement(HUXSweep.1; HUXBiDim.1)"),
               Unspec("SetSecondElement(HUXSweep.1; (null))"), Unspec("SetThirdElement(HUXSweep.1; (null))"),
               Unspec("SetValue(HUXSweep.1; (null), 1)")} +
         NotADatum(kSweep)},
    // The form with value, with empty second and third elements and an empty value.
    {"CreateSweepUnspecTwoInputs, positioned",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepUnspecTwoInputs(p.c1, p.s1, 1)); }, 0,
     "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     Lines{Tolerance(kSweep)} + kPositioning +
         Lines{Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"), Unspec("SetFirstElement(HUXSweep.1; HUXBiDim.1)"),
               Unspec("SetSecondElement(HUXSweep.1; (null))"), Unspec("SetThirdElement(HUXSweep.1; (null))"),
               Unspec("SetValue(HUXSweep.1; (null), 1)")} +
         NotADatum(kSweep)},
    {"CreateSweepUnspecTwoInputs, no positioning",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepUnspecTwoInputs(p.c1, p.s1, 0)); }, 0,
     "VYKIHUXSweepUnspec", "HUXSweepUnspec",
     Lines{Tolerance(kSweep), Unspec("SetFirstGuide(HUXSweep.1; HUXMonoDim.1)"),
           Unspec("SetFirstElement(HUXSweep.1; HUXBiDim.1)"), Unspec("SetSecondElement(HUXSweep.1; (null))"),
           Unspec("SetThirdElement(HUXSweep.1; (null))"), Unspec("SetValue(HUXSweep.1; (null), 1)")} +
         NotADatum(kSweep)},
    // The segment, circle and conic sweeps leave an empty guide out; the number follows the
    // argument's place.
    {"CreateSweepSegment", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepSegment(p.c1, p.c2)); }, 1,
     "VYKIHUXSweepSegment", "HUXSweepSegment",
     Lines{"VYKIHUXSweepSegment::SetFirstGuide(HUXSweep.1; HUXMonoDim.1)",
           "VYKIHUXSweepSegment::SetGuide(HUXSweep.1; HUXMonoDim.2, 2)"} +
         NotADatum(kSweep)},
    {"CreateSweepSegment, empty first guide",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepSegment(nullptr, p.c2)); }, 1, "VYKIHUXSweepSegment",
     "HUXSweepSegment", Lines{"VYKIHUXSweepSegment::SetGuide(HUXSweep.1; HUXMonoDim.2, 2)"} + NotADatum(kSweep)},
    {"CreateSweepCircle", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepCircle(p.c1, p.c2, p.c3)); }, 2,
     "VYKIHUXSweepCircle", "HUXSweepCircle",
     Lines{"VYKIHUXSweepCircle::SetFirstGuide(HUXSweep.1; HUXMonoDim.1)",
           "VYKIHUXSweepCircle::SetGuide(HUXSweep.1; HUXMonoDim.2, 2)",
           "VYKIHUXSweepCircle::SetGuide(HUXSweep.1; HUXMonoDim.3, 3)"} +
         NotADatum(kSweep)},
    {"CreateSweepCircle, empty second guide",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepCircle(p.c1, nullptr, p.c3)); }, 2,
     "VYKIHUXSweepCircle", "HUXSweepCircle",
     Lines{"VYKIHUXSweepCircle::SetFirstGuide(HUXSweep.1; HUXMonoDim.1)",
           "VYKIHUXSweepCircle::SetGuide(HUXSweep.1; HUXMonoDim.3, 3)"} +
         NotADatum(kSweep)},
    {"CreateSweepCircle, no guide",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepCircle(nullptr, nullptr, nullptr)); }, 2,
     "VYKIHUXSweepCircle", "HUXSweepCircle", NotADatum(kSweep)},
    // Both guides numbered; no first-guide setter.
    {"CreateSweepConic", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepConic(p.c1, p.c2)); }, 3,
     "VYKIHUXSweepConic", "HUXSweepConic",
     Lines{"VYKIHUXSweepConic::SetGuide(HUXSweep.1; HUXMonoDim.1, 1)",
           "VYKIHUXSweepConic::SetGuide(HUXSweep.1; HUXMonoDim.2, 2)"} +
         NotADatum(kSweep)},
    {"CreateSweepConic, empty first guide",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSweepConic(nullptr, p.c2)); }, 3, "VYKIHUXSweepConic",
     "HUXSweepConic", Lines{"VYKIHUXSweepConic::SetGuide(HUXSweep.1; HUXMonoDim.2, 2)"} + NotADatum(kSweep)},
};

Lines ExpectedOf(const SweepCase& c) { return SweepStart(c.kind, c.typeObject) + c.steps; }

TEST_F(SweepCreators, EachSweepMakesItsCallsInItsOrder) {
  for (const SweepCase& c : kSweepCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    EXPECT_EQ(StepsOf(journal), ExpectedOf(c));
    ASSERT_TRUE(result);
    VYKISpecObject_var feature(result);
    EXPECT_EQ(feature->GetName().ToStdString(), kSweep);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 0);
  }
}

// The form with two inputs gives the calls of the form with value given empty inputs.
TEST_F(SweepCreators, TheFormWithTwoInputsCallsAsTheFormWithValueWithEmptyInputs) {
  for (VYKBoolean positioning : {VYKBoolean(0), VYKBoolean(1)}) {
    SCOPED_TRACE(positioning ? "positioned" : "not positioned");
    Lines twoInputs, withValue;
    {
      Part part;
      vyktest::Journal journal;
      part.factory->CreateSweepUnspecTwoInputs(part.c1, part.s1, positioning);
      twoInputs = StepsOf(journal);
    }
    {
      Part part;
      vyktest::Journal journal;
      part.factory->CreateSweepUnspecWithValue(part.c1, part.s1, nullptr, nullptr, nullptr, positioning);
      withValue = StepsOf(journal);
    }
    EXPECT_EQ(twoInputs, withValue);
  }
}

// Without the positioning flag no transformation is made at all.
TEST_F(SweepCreators, WithoutThePositioningFlagNoTransformationIsMade) {
  Part part;
  part.factory->CreateSweepUnspec(part.c1, part.c2, part.s1, part.s2, 0);
  part.factory->CreateSweepUnspecWithValue(part.c1, part.s1, part.s2, part.c2, part.v, 0);
  EXPECT_FALSE(part.Feature("HUXPositionTransfo.1"));
  part.factory->CreateSweepUnspec(part.c1, part.c2, part.s1, part.s2, 1);
  EXPECT_TRUE(part.Feature("HUXPositionTransfo.1"));
}

struct SweepTest {
  const char* name;
  int (*test)(VYKBaseUnknown*, const IID&);
  int index;
};
const SweepTest kSweepTests[] = {
    {"VYKTezIsASweepUnspec", VYKTezIsASweepUnspec, 0},
    {"VYKTezIsASweepSegment", VYKTezIsASweepSegment, 1},
    {"VYKTezIsASweepCircle", VYKTezIsASweepCircle, 2},
    {"VYKTezIsASweepConic", VYKTezIsASweepConic, 3},
};

struct SweepKindCase {
  std::string name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  int index;
};
std::vector<SweepKindCase> SweepKindCases() {
  std::vector<SweepKindCase> cases;
  for (const SweepCase& c : kSweepCases) cases.push_back({c.name, c.create, c.kind});
  return cases;
}

TEST_F(SweepCreators, EachSweepAnswersItsOwnSubTypeTestAndNoOther) {
  factory_test::ExpectEachAnswersItsOwnSubTypeTestAndNoOther<Part>(SweepKindCases(), kSweepTests);
}

// "TypeObject" holds a feature of the kind's start-up, and the sweep was configured before
// its "Type" and "TypeObject" were written.
TEST_F(SweepCreators, EachSweepHoldsItsKindsTypeObjectWrittenAfterItsConfiguration) {
  for (const SweepCase& c : kSweepCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var sweep = c.create(part);
    EXPECT_EQ(TypeObjectOf(sweep), c.typeObject);
    EXPECT_EQ(TypeOf(VYKISpecObject_var(sweep)), c.kind);
    const Lines steps = StepsOf(journal);
    const auto configured = std::find(steps.begin(), steps.end(), Configured(kSweep));
    const auto type = std::find_if(steps.begin(), steps.end(),
                                   [](const std::string& s) { return s.find("; Type, ") != std::string::npos; });
    ASSERT_NE(configured, steps.end());
    ASSERT_NE(type, steps.end());
    EXPECT_LT(configured - steps.begin(), type - steps.begin());
  }
}

// ===== Sweep failures.

// Without the start-up, the kind stamp finds no private factory: the null-pointer error.
TEST_F(SweepCreators, AMissingStartUpRaisesTheNullPointerError) {
  factory_test::ExpectAMissingStartUpRaisesTheNullPointerError<Part>(SweepKindCases(),
                                                                     [](const SweepKindCase&) { return "HUXSweep"; });
}

// A sweep that does not answer its kind keeps its configuration, kind, tolerance (the form with
// value) and datum mode 0, and gets no setter nor positioning.
TEST_F(SweepCreators, ARefusedKindInterfaceGivesAnEmptyResultAndAStampedSweep) {
  for (const SweepCase& c : kSweepCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType("HUXSweep", c.kindInterface);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    Lines expected = SweepStart(c.kind, c.typeObject);
    if (c.steps.front() == Tolerance(kSweep)) expected.push_back(Tolerance(kSweep));
    EXPECT_EQ(StepsOf(journal), expected + NotADatum(kSweep));
    VYKISpecObject_var sweep = part.Feature(kSweep);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(TypeOf(sweep), c.kind);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(sweep), 0);
    EXPECT_FALSE(part.Feature("HUXPositionTransfo.1"));
  }
}

TEST_F(SweepCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectAFailingCallReachesTheCaller<Part>(
      kSweepCases, [](const SweepCase& c) { return ExpectedOf(c); },
      [](Part& part, std::size_t i) {
        if (i > 0) {
          EXPECT_TRUE(part.Feature(kSweep));
        }
      },
      [](const std::string& operation) { return operation.rfind("VYKISpecAttrAccess::", 0) != 0; });
}

// ===== The loft chain.

const std::string kLoft = "HUXLoft.1";
std::string Loft(const std::string& call) { return "VYKIHUXLoft::" + call; }

// One smoothing parameter as the form without inputs makes it: made at 0, stored at its value,
// given its range and step, handed to the loft, hidden.
Lines Smoothing(const std::string& maker, const std::string& name, const std::string& stored, const std::string& upper,
                const std::string& step, const std::string& setter) {
  return {"VYKINukParmFactory::" + maker + "(VYKFeatCont; " + name + ", 0)",
          "VYKINukParm::Valuate(" + name + "; 0)",
          "VYKIParmAsStored::ValuateStored(" + name + "; " + stored + ")",
          "VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)",
          "VYKIParmManipulator::SetRange(; " + stored + ", 1, " + upper + ", 1)",
          "VYKIParmManipulator::SetStep(; " + step + ")",
          "VYKINukParm::SetManipulator(" + name + "; manipulator)",
          Loft(setter + "(HUXLoft.1; " + name + ")"),
          "VYKINukParm::SetHidden(" + name + "; 1)"};
}

// The stand-in's resolutions: a length of 0.001 and an angle of 1e-6 radian, 5.729577951e-05
// degree. The deviation lies between r and 100 r by steps of 10 r; the angle between a and 10 a
// by steps of 0.1.
const Lines kDeviation = Smoothing("CreateLength", "HUXSmoothDeviation", "0.001", "0.1", "0.01", "SetSmoothDeviation");
const Lines kAngleThreshold = Smoothing("CreateAngle", "HUXSmoothAngleThreshold", "5.729577951e-05", "0.0005729577951",
                                        "0.1", "SetSmoothAngleThreshold");

// The form without inputs: marked before the kind is asked for, the tolerance, both activities
// off with their parameters, then configured.
const Lines kLoftEmpty = Lines{New("HUXLoft")} + NotADatum(kLoft) +
                         Lines{Tolerance(kLoft), Loft("SetSmoothDeviationActivity(HUXLoft.1; 0)")} + kDeviation +
                         Lines{Loft("SetSmoothAngleThresholdActivity(HUXLoft.1; 0)")} + kAngleThreshold +
                         Lines{Configured(kLoft)};

TEST_F(SweepCreators, TheStandInsResolutionsAreThoseTheLoftTableIsWrittenFor) {
  Part part;
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(part.cont)->GetGeometryFactory());
  ASSERT_TRUE(geo);
  EXPECT_EQ(geo->GetResolution(0), 0.001);
  EXPECT_EQ(geo->GetResolution(1), 1.0e-6);
}

struct LoftCase {
  std::string name;
  std::function<VYKBaseUnknown_var(Part&)> create;
  Lines steps;  // after those of the form without inputs
};

const LoftCase kLoftCases[] = {
    {"CreateLoftEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLoftEmpty()); }, {}},
    {"CreateLoftSectionsGuides, empty lists",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLoftSectionsGuides(p.List({}), p.List({}))); },
     {}},
    {"CreateLoftSectionsGuides, two sections and a guide",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoftSectionsGuides(p.List({p.c1, p.c2}), p.List({p.c3})));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddGuide(HUXLoft.1; HUXMonoDim.3, 1, (null))")}},
    // Orientations 1, -1 and 7 on three sections: 1, -1 and 1. The spine goes also when empty.
    {"CreateLoft, orientations 1, -1, 7 on three sections",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoft(p.List({p.c1, p.c2, p.c3}), VYKRawCollint{1, -1, 7}, p.List({}),
                                                       nullptr, nullptr, p.List({}), 3, nullptr));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddSection(HUXLoft.1; HUXMonoDim.3, 1, (null))"), Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.1, 1)"),
      Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.2, -1)"),
      Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.3, 1)"), Loft("SetSpine(HUXLoft.1; 3, (null))")}},
    // A fourth orientation has no section; so has a third point, while an empty one is handed on.
    {"CreateLoft, four orientations and three points on two sections",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoft(p.List({p.c1, p.c2}), VYKRawCollint{-1, -1, 1, -1},
                                                       p.List({nullptr, p.s1, p.s2}), nullptr, nullptr, p.List({p.c3}),
                                                       0, p.c3));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddGuide(HUXLoft.1; HUXMonoDim.3, 1, (null))"), Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.1, -1)"),
      Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.2, -1)"),
      Loft("SetSectionPoint(HUXLoft.1; HUXMonoDim.1, (null))"),
      Loft("SetSectionPoint(HUXLoft.1; HUXMonoDim.2, HUXBiDim.1)"), Loft("SetSpine(HUXLoft.1; 0, HUXMonoDim.3)")}},
    {"CreateLoft, four orientations on three sections",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoft(p.List({p.c1, p.c2, p.c3}), VYKRawCollint{1, 1, -1, -1},
                                                       p.List({}), nullptr, nullptr, p.List({}), 1, nullptr));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddSection(HUXLoft.1; HUXMonoDim.3, 1, (null))"), Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.1, 1)"),
      Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.2, 1)"),
      Loft("SetSectionOrientation(HUXLoft.1; HUXMonoDim.3, -1)"), Loft("SetSpine(HUXLoft.1; 1, (null))")}},
    // One section: only the start tangent, on it. The integer stays 1 for the second call.
    {"CreateLoft, both tangents on one section",
     [](Part& p) {
       return VYKBaseUnknown_var(
           p.factory->CreateLoft(p.List({p.c1}), VYKRawCollint{}, p.List({}), p.s1, p.s2, p.List({}), 0, nullptr));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"),
      Loft("SetSectionTangent(HUXLoft.1; HUXMonoDim.1, HUXBiDim.1, 1)"), Loft("SetSpine(HUXLoft.1; 0, (null))")}},
    {"CreateLoft, both tangents on three sections",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoft(p.List({p.c1, p.c2, p.c3}), VYKRawCollint{}, p.List({}), p.s1,
                                                       p.s2, p.List({}), 0, nullptr));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddSection(HUXLoft.1; HUXMonoDim.3, 1, (null))"),
      Loft("SetSectionTangent(HUXLoft.1; HUXMonoDim.1, HUXBiDim.1, 1)"),
      Loft("SetSectionTangent(HUXLoft.1; HUXMonoDim.3, HUXBiDim.2, 1)"), Loft("SetSpine(HUXLoft.1; 0, (null))")}},
    {"CreateLoft, an end tangent alone on three sections",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateLoft(p.List({p.c1, p.c2, p.c3}), VYKRawCollint{}, p.List({}), nullptr,
                                                       p.s2, p.List({}), 0, nullptr));
     },
     {Loft("AddSection(HUXLoft.1; HUXMonoDim.1, 1, (null))"), Loft("AddSection(HUXLoft.1; HUXMonoDim.2, 1, (null))"),
      Loft("AddSection(HUXLoft.1; HUXMonoDim.3, 1, (null))"),
      Loft("SetSectionTangent(HUXLoft.1; HUXMonoDim.3, HUXBiDim.2, 1)"), Loft("SetSpine(HUXLoft.1; 0, (null))")}},
};

Lines ExpectedOf(const LoftCase& c) { return kLoftEmpty + c.steps; }

TEST_F(SweepCreators, EachLoftFormMakesItsCallsInItsOrder) {
  for (const LoftCase& c : kLoftCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var result = c.create(part);
    EXPECT_EQ(StepsOf(journal), ExpectedOf(c));
    ASSERT_TRUE(result);
    EXPECT_EQ(VYKISpecObject_var(result)->GetName().ToStdString(), kLoft);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(result), 0);
  }
}

// Both parameters hidden and held by the loft, both activities off.
TEST_F(SweepCreators, ALoftHoldsItsTwoHiddenSmoothingParametersAndBothActivitiesOff) {
  Part part;
  VYKISpecObject_var loft = part.factory->CreateLoftSectionsGuides(part.List({part.c1}), part.List({}));
  ASSERT_TRUE(loft);
  EXPECT_EQ(hux_test::Held(loft, "HUXSmoothDeviation"), Lines{"HUXSmoothDeviation"});
  EXPECT_EQ(hux_test::Held(loft, "HUXSmoothAngleThreshold"), Lines{"HUXSmoothAngleThreshold"});
  VYKISpecAttrAccess_var access(loft);
  for (const char* activity : {"HUXSmoothDeviationActivity", "HUXSmoothAngleThresholdActivity"}) {
    VYKISpecAttrKey_var key = hux_test::Key(loft, activity);
    ASSERT_TRUE(access->IsValuated(key)) << activity;
    EXPECT_EQ(access->GetBoolean(key, 0), 0) << activity;
  }
  EXPECT_EQ(hux_test::Held(loft, "Sections"), Lines{"HUXMonoDim.1"});
}

// Without a geometry factory neither parameter is made; the activities are set all the same.
TEST_F(SweepCreators, WithoutAGeometryFactoryTheLoftHasNoSmoothingParameter) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIPrtContainer");
  vyktest::Journal journal;
  VYKIHUXLoft_var loft = part.factory->CreateLoftEmpty();
  ASSERT_TRUE(loft);
  const Lines expected = Lines{New("HUXLoft")} + NotADatum(kLoft) +
                         Lines{Tolerance(kLoft), Loft("SetSmoothDeviationActivity(HUXLoft.1; 0)"),
                               Loft("SetSmoothAngleThresholdActivity(HUXLoft.1; 0)"), Configured(kLoft)};
  EXPECT_EQ(StepsOf(journal), expected);
  EXPECT_EQ(hux_test::Held(VYKISpecObject_var(loft), "HUXSmoothDeviation"), Lines{"(unset)"});
}

// A missing manipulator leaves the parameter without a range, still stored, handed over and
// hidden.
TEST_F(SweepCreators, WithoutAManipulatorTheSmoothingParameterHasNoRange) {
  Part part;
  vyktest::FaultPlan plan;
  plan.FailOnCall("VYKINukParmFactory::CreateParmManipulator", 1);
  vyktest::Journal journal;
  ASSERT_TRUE(part.factory->CreateLoftEmpty());
  Lines deviation = kDeviation;
  deviation.erase(deviation.begin() + 4, deviation.begin() + 7);
  const Lines expected = Lines{New("HUXLoft")} + NotADatum(kLoft) +
                         Lines{Tolerance(kLoft), Loft("SetSmoothDeviationActivity(HUXLoft.1; 0)")} + deviation +
                         Lines{Loft("SetSmoothAngleThresholdActivity(HUXLoft.1; 0)")} + kAngleThreshold +
                         Lines{Configured(kLoft)};
  EXPECT_EQ(StepsOf(journal), expected);
}

// ===== Loft failures.

// No start-up: an empty result without error from every form, nothing after.
TEST_F(SweepCreators, AMissingLoftStartUpGivesAnEmptyResultFromEveryForm) {
  for (const LoftCase& c : kLoftCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.HideStartUp("HUXLoft");
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    EXPECT_EQ(StepsOf(journal), Lines{New("HUXLoft")});
  }
}

// A loft without its kind: datum mode 0, the tolerance and the configuration, no parameter,
// and the longer forms add nothing.
TEST_F(SweepCreators, ARefusedLoftKindGivesAnEmptyResultFromEveryForm) {
  for (const LoftCase& c : kLoftCases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType("HUXLoft", "VYKIHUXLoft");
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = c.create(part); }), nullptr);
    EXPECT_FALSE(result);
    const Lines expected = Lines{New("HUXLoft")} + NotADatum(kLoft) + Lines{Tolerance(kLoft), Configured(kLoft)};
    EXPECT_EQ(StepsOf(journal), expected);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(part.Feature(kLoft)), 0);
  }
}

// An error raised anywhere in the chain reaches the caller of the full form, thrown on by each
// form; nothing leaks.
TEST_F(SweepCreators, AFailingCallInTheLoftChainReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectAFailingCallReachesTheCaller<Part>(
      kLoftCases, [](const LoftCase& c) { return ExpectedOf(c); },
      [](Part& part, std::size_t i) {
        if (i > 0) {
          EXPECT_TRUE(part.Feature(kLoft));
        }
      },
      [](const std::string& operation) { return operation.rfind("VYKISpecAttrAccess::", 0) != 0; });
}

TEST_F(SweepCreators, AnErrorOfTheInnermostLoftFormIsTheSameObjectAtTheOutermost) {
  for (const char* operation :
       {"VYKIHUXLoft::SetSmoothDeviation", "VYKIHUXLoft::AddGuide", "VYKIHUXLoft::SetSectionTangent"}) {
    SCOPED_TRACE(operation);
    vyktest::LiveObjectAudit local;
    {
      Part part;
      vyktest::FaultPlan plan;
      plan.RaiseOnCall(operation);
      VYKError* err = vyktest::CatchPlatformError([&] {
        part.factory->CreateLoft(part.List({part.c1, part.c2}), VYKRawCollint{1}, part.List({}), part.s1, nullptr,
                                 part.List({part.c3}), 0, nullptr);
      });
      ASSERT_NE(err, nullptr);
      EXPECT_EQ(static_cast<const VYKBaseUnknown*>(err), vyktest::FaultPlan::LastInjectedError());
      err->Flush();
    }
    EXPECT_EQ(local.Leaked(), 0);
  }
}

}  // namespace
