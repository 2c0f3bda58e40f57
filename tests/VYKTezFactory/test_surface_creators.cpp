// The surface creators of the public factory: the platform calls of each, in order, with the
// values they pass, for the fills' list shapes; the blend's two limits; the sphere's default
// angles, made in the engine's units or reset in the stored ones; and what a missing start-up,
// a refused kind interface and a failing platform call give the caller.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VYKHUXFactory.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;
using hux_test::Held;

const auto New = Step::New;
const auto Tolerance = Step::Tolerance;
const auto Activated = Step::Activated;
const auto Configured = Step::Configured;
const auto NotADatum = Step::NotADatum;

constexpr double kPi = 3.14159265358979323846;

// A part with its factories and the creators' inputs, made before any journal starts: three
// points, three curves, two surfaces, a direction, three lengths and two angles.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var p1 = factory->CreateZeroDim(), p2 = factory->CreateZeroDim(), p3 = factory->CreateZeroDim();
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim(), c3 = factory->CreateMonoDim();
  VYKISpecObject_var s1 = factory->CreateBiDim(), s2 = factory->CreateBiDim();
  VYKIHUXDirection_var d1 = Direction();
  VYKINukParm_var r1 = Length("R1", 0.01), r2 = Length("R2", 0.02), r3 = Length("R3", 0.03);
  VYKINukParm_var a1 = Angle("A1", 0.5), a2 = Angle("A2", 1.0);

  ~Part() { doc->Close(); }
  VYKINukParm_var Angle(const char* name, double radians) const {
    return VYKINukParmFactory_var(cont)->CreateAngle(name, radians);
  }
};

struct SurfaceCreators : hux_test::AuditedTest {};

// The blend's two limits, each made, marked and attached in turn (the attachments are attribute
// writes, checked on their own below).
const Lines kBlendLimits = Lines{New("HUXBlendLimit")} + NotADatum("HUXBlendLimit.1") + Lines{New("HUXBlendLimit")} +
                           NotADatum("HUXBlendLimit.2");

using SurfaceCase = CreatorCase<Part>;

const SurfaceCase kSurfaceCases[] = {
    // The tolerance whatever the kind; configured, then marked, only with the kind.
    {"CreateExtrude",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtrude(p.c1, p.d1, p.r1, p.r2, 1)); },
     "HUXExtrude",
     "VYKIHUXExtrude",
     "HUXExtrude.1",
     Lines{New("HUXExtrude"), Tolerance("HUXExtrude.1"), "VYKIHUXExtrude::SetElement1(HUXExtrude.1; HUXMonoDim.1)",
           "VYKIHUXExtrude::SetDirection(HUXExtrude.1; HUXDirection.1)", "VYKIHUXExtrude::SetLength1(HUXExtrude.1; R1)",
           "VYKIHUXExtrude::SetLength2(HUXExtrude.1; R2)", "VYKIHUXExtrude::SetOrientation(HUXExtrude.1; 1)",
           Configured("HUXExtrude.1")} +
         NotADatum("HUXExtrude.1"),
     {New("HUXExtrude"), Tolerance("HUXExtrude.1")}},
    // No tolerance; marked whatever the kind.
    {"CreateCylinder",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCylinder(p.p1, p.d1, p.r1, p.r2, p.r3, 0)); },
     "HUXCylinder", "VYKIHUXCylinder", "HUXCylinder.1",
     Lines{New("HUXCylinder"), "VYKIHUXCylinder::SetCenter(HUXCylinder.1; HUXZeroDim.1)",
           "VYKIHUXCylinder::SetDirection(HUXCylinder.1; HUXDirection.1)",
           "VYKIHUXCylinder::SetRadius(HUXCylinder.1; R1)", "VYKIHUXCylinder::SetLength1(HUXCylinder.1; R2)",
           "VYKIHUXCylinder::SetLength2(HUXCylinder.1; R3)", "VYKIHUXCylinder::SetOrientation(HUXCylinder.1; 0)",
           Configured("HUXCylinder.1")} +
         NotADatum("HUXCylinder.1"),
     Lines{New("HUXCylinder")} + NotADatum("HUXCylinder.1")},
    // The tolerance after the setters, the configuration after the mark.
    {"CreateRevol", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRevol(p.c1, p.c2, p.a1, p.a2, 1)); },
     "HUXRevol", "VYKIHUXRevol", "HUXRevol.1",
     Lines{New("HUXRevol"), "VYKIHUXRevol::SetElement1(HUXRevol.1; HUXMonoDim.1)",
           "VYKIHUXRevol::SetLine(HUXRevol.1; HUXMonoDim.2)", "VYKIHUXRevol::SetAngle1(HUXRevol.1; A1)",
           "VYKIHUXRevol::SetAngle2(HUXRevol.1; A2)", "VYKIHUXRevol::SetOrientation(HUXRevol.1; 1)",
           Tolerance("HUXRevol.1")} +
         NotADatum("HUXRevol.1") + Lines{Configured("HUXRevol.1")},
     Lines{New("HUXRevol"), Tolerance("HUXRevol.1")} + NotADatum("HUXRevol.1")},
    // Activated before it is configured.
    {"CreateOffset", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateOffset(p.s1, p.r1, 1, 0)); }, "HUXOffset",
     "VYKIHUXOffset", "HUXOffset.1",
     Lines{New("HUXOffset"), "VYKIHUXOffset::SetSurface(HUXOffset.1; HUXBiDim.1)",
           "VYKIHUXOffset::SetLength(HUXOffset.1; R1)", "VYKIHUXOffset::SetOrientation(HUXOffset.1; 1)",
           "VYKIHUXOffset::SetOption(HUXOffset.1; 0)", Activated("HUXOffset.1"), Configured("HUXOffset.1")} +
         NotADatum("HUXOffset.1"),
     Lines{New("HUXOffset")} + NotADatum("HUXOffset.1")},
    // Three boundaries and one support: the support goes with the first boundary only.
    {"CreateFill, three boundaries and one support",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateFill(p.List({p.c1, p.c2, p.c3}), p.List({p.s1}), 1, p.p1));
     },
     "HUXFill", "VYKIHUXFill", "HUXFill.1",
     Lines{New("HUXFill"), "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.1)",
           "VYKIHUXFill::SetBoundarySupport(HUXFill.1; HUXMonoDim.1, HUXBiDim.1)",
           "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.2)", "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.3)",
           "VYKIHUXFill::SetContinuity(HUXFill.1; 1)", "VYKIHUXFill::SetConstraint(HUXFill.1; HUXZeroDim.1)",
           Configured("HUXFill.1")} +
         NotADatum("HUXFill.1"),
     Lines{New("HUXFill")} + NotADatum("HUXFill.1")},
    {"CreateFill, no boundary",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateFill(p.List({}), p.List({p.s1}), 2, p.p1)); }, "HUXFill",
     "VYKIHUXFill", "HUXFill.1",
     Lines{New("HUXFill"), "VYKIHUXFill::SetContinuity(HUXFill.1; 2)",
           "VYKIHUXFill::SetConstraint(HUXFill.1; HUXZeroDim.1)", Configured("HUXFill.1")} +
         NotADatum("HUXFill.1"),
     Lines{New("HUXFill")} + NotADatum("HUXFill.1")},
    // An empty support at position 2: the second boundary goes without, the third with its own.
    {"CreateFill, an empty support at position 2",
     [](Part& p) {
       return VYKBaseUnknown_var(
           p.factory->CreateFill(p.List({p.c1, p.c2, p.c3}), p.List({p.s1, nullptr, p.s2}), 0, nullptr));
     },
     "HUXFill", "VYKIHUXFill", "HUXFill.1",
     Lines{New("HUXFill"), "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.1)",
           "VYKIHUXFill::SetBoundarySupport(HUXFill.1; HUXMonoDim.1, HUXBiDim.1)",
           "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.2)", "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.3)",
           "VYKIHUXFill::SetBoundarySupport(HUXFill.1; HUXMonoDim.3, HUXBiDim.2)",
           "VYKIHUXFill::SetContinuity(HUXFill.1; 0)", "VYKIHUXFill::SetConstraint(HUXFill.1; (null))",
           Configured("HUXFill.1")} +
         NotADatum("HUXFill.1"),
     Lines{New("HUXFill")} + NotADatum("HUXFill.1")},
    {"CreateFillBoundaries",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateFillBoundaries(p.List({p.c1, p.c2}), p.List({p.s1, p.s2, p.s1}), 1));
     },
     "HUXFill", "VYKIHUXFill", "HUXFill.1",
     Lines{New("HUXFill"), "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.1)",
           "VYKIHUXFill::SetBoundarySupport(HUXFill.1; HUXMonoDim.1, HUXBiDim.1)",
           "VYKIHUXFill::AddBoundary(HUXFill.1; HUXMonoDim.2)",
           "VYKIHUXFill::SetBoundarySupport(HUXFill.1; HUXMonoDim.2, HUXBiDim.2)",
           "VYKIHUXFill::SetContinuity(HUXFill.1; 1)", Configured("HUXFill.1")} +
         NotADatum("HUXFill.1"),
     Lines{New("HUXFill")} + NotADatum("HUXFill.1")},
    {"CreateFillEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateFillEmpty()); }, "HUXFill",
     "VYKIHUXFill", "HUXFill.1", Lines{New("HUXFill"), Configured("HUXFill.1")} + NotADatum("HUXFill.1"),
     Lines{New("HUXFill")} + NotADatum("HUXFill.1")},
    // Marked before anything else; configured, then given its limits, only with the kind.
    {"CreateBlend", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateBlend()); }, "HUXBlend", "VYKIHUXBlend",
     "HUXBlend.1",
     Lines{New("HUXBlend")} + NotADatum("HUXBlend.1") + Lines{Tolerance("HUXBlend.1"), Configured("HUXBlend.1")} +
         kBlendLimits,
     Lines{New("HUXBlend")} + NotADatum("HUXBlend.1") + Lines{Tolerance("HUXBlend.1")}},
    // Four angles given, none 0: nothing made, nothing reset. The limits last; configured
    // after the mark, only with the kind.
    {"CreateSphere",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSphere(p.p1, p.c1, p.r1, p.a1, p.a2, p.a1, p.a2)); },
     "HUXSphere",
     "VYKIHUXSphere",
     "HUXSphere.1",
     Lines{New("HUXSphere"), "VYKIHUXSphere::SetCenter(HUXSphere.1; HUXZeroDim.1)",
           "VYKIHUXSphere::SetAxis(HUXSphere.1; HUXMonoDim.1)", "VYKIHUXSphere::SetRadius(HUXSphere.1; R1)",
           "VYKIHUXSphere::SetAngle1(HUXSphere.1; A1)", "VYKIHUXSphere::SetAngle2(HUXSphere.1; A2)",
           "VYKIHUXSphere::SetAngle3(HUXSphere.1; A1)", "VYKIHUXSphere::SetAngle4(HUXSphere.1; A2)",
           "VYKIHUXSphere::SetLimits(HUXSphere.1; 0)"} +
         NotADatum("HUXSphere.1") + Lines{Configured("HUXSphere.1")},
     {New("HUXSphere")}},
    // An angle to make: without a feature there is no private factory to make it with.
    {"CreateSphere, first angle empty",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSphere(p.p1, p.c1, p.r1, nullptr, p.a2, p.a1, p.a2)); },
     "HUXSphere",
     "VYKIHUXSphere",
     "HUXSphere.1",
     Lines{New("HUXSphere"), "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle1, 0)",
           "VYKINukParm::Valuate(Angle1; -0.7853981634)", "VYKIHUXSphere::SetCenter(HUXSphere.1; HUXZeroDim.1)",
           "VYKIHUXSphere::SetAxis(HUXSphere.1; HUXMonoDim.1)", "VYKIHUXSphere::SetRadius(HUXSphere.1; R1)",
           "VYKIHUXSphere::SetAngle1(HUXSphere.1; Angle1)", "VYKIHUXSphere::SetAngle2(HUXSphere.1; A2)",
           "VYKIHUXSphere::SetAngle3(HUXSphere.1; A1)", "VYKIHUXSphere::SetAngle4(HUXSphere.1; A2)",
           "VYKIHUXSphere::SetLimits(HUXSphere.1; 0)"} +
         NotADatum("HUXSphere.1") + Lines{Configured("HUXSphere.1")},
     {New("HUXSphere"), "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle1, 0)",
      "VYKINukParm::Valuate(Angle1; -0.7853981634)"},
     WithoutStartUp::NullPointerError},
};

TEST_F(SurfaceCreators, EachCreatorMakesItsCallsInItsOrder) {
  factory_test::ExpectEachCreatorMakesItsCallsInItsOrder<Part>(kSurfaceCases);
}

// The kinds write the attributes their setters' names point to.
TEST_F(SurfaceCreators, TheKindsKeepTheirInputsUnderTheCatalogsAttributes) {
  Part part;
  VYKISpecObject_var revol = part.factory->CreateRevol(part.c1, part.c2, part.a1, part.a2, 1);
  EXPECT_EQ(Held(revol, "Element1"), Lines{"HUXMonoDim.1"});
  EXPECT_EQ(Held(revol, "Line"), Lines{"HUXMonoDim.2"});
  EXPECT_EQ(Held(revol, "Angle2"), Lines{"A2"});
  VYKISpecObject_var extrude = part.factory->CreateExtrude(part.c1, part.d1, part.r1, part.r2, 1);
  EXPECT_EQ(Held(extrude, "Direction"), Lines{"HUXDirection.1"});
  EXPECT_EQ(Held(extrude, "Length2"), Lines{"R2"});
  VYKISpecObject_var sphere = part.factory->CreateSphere(part.p1, part.c1, part.r1, part.a1, part.a2, part.a1, part.a2);
  EXPECT_EQ(Held(sphere, "Center"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(Held(sphere, "Angle4"), Lines{"A2"});
}

// ===== The blend's limits.

// Two new limits, one in each attribute, each marked not a datum and left unconfigured.
TEST_F(SurfaceCreators, EveryBlendHoldsTwoNewLimitsMarkedAndNotConfigured) {
  Part part;
  vyktest::Journal journal;
  VYKISpecObject_var blend = part.factory->CreateBlend();
  ASSERT_TRUE(blend);
  EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::SetSpecObject"),
            (Lines{"VYKISpecAttrAccess::SetSpecObject(HUXBlend.1; StartLimit, HUXBlendLimit.1, 0)",
                   "VYKISpecAttrAccess::SetSpecObject(HUXBlend.1; EndLimit, HUXBlendLimit.2, 0)"}));
  EXPECT_EQ(Held(blend, "StartLimit"), Lines{"HUXBlendLimit.1"});
  EXPECT_EQ(Held(blend, "EndLimit"), Lines{"HUXBlendLimit.2"});
  for (const char* name : {"HUXBlendLimit.1", "HUXBlendLimit.2"}) {
    SCOPED_TRACE(name);
    VYKISpecObject_var limit = part.Feature(name);
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->GetType().ToStdString(), "HUXBlendLimit");
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(limit), 0);
    EXPECT_EQ(VYKIAlgorithmConfiguration_var(limit)->GetConfigurationCount(), 0);
  }
}

// A blend without attribute access, or without limits to be had, is handed out without them
// and without a word.
TEST_F(SurfaceCreators, ABlendWhoseLimitsCannotBeAttachedComesBackWithoutThem) {
  struct Case {
    const char* name;
    std::function<void(vyktest::FaultPlan&)> plan;
    Lines steps;
  };
  const Case cases[] = {
      {"it refuses VYKISpecAttrSet",
       [](vyktest::FaultPlan& plan) { plan.RefuseForType("HUXBlend", "VYKISpecAttrSet"); },
       Lines{New("HUXBlend")} + NotADatum("HUXBlend.1") + Lines{Tolerance("HUXBlend.1"), Configured("HUXBlend.1")}},
      {"no limit start-up", [](vyktest::FaultPlan& plan) { plan.HideStartUp("HUXBlendLimit"); },
       Lines{New("HUXBlend")} + NotADatum("HUXBlend.1") +
           Lines{Tolerance("HUXBlend.1"), Configured("HUXBlend.1"), New("HUXBlendLimit"), New("HUXBlendLimit")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    c.plan(plan);
    vyktest::Journal journal;
    VYKIHUXBlend_var blend;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { blend = part.factory->CreateBlend(); }), nullptr);
    ASSERT_TRUE(blend);
    EXPECT_EQ(StepsOf(journal), c.steps);
    EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::SetSpecObject").empty());
    EXPECT_EQ(Held(VYKISpecObject_var(blend), "StartLimit"), Lines{"(unset)"});
    EXPECT_EQ(Held(VYKISpecObject_var(blend), "EndLimit"), Lines{"(unset)"});
  }
}

// The limit maker on its own: a marked, unconfigured "HUXBlendLimit", or nothing without its
// start-up.
TEST_F(SurfaceCreators, TheBlendLimitMakerMakesOneMarkedLimit) {
  Part part;
  VYKHUXFactory* factory = dynamic_cast<VYKHUXFactory*>(part.factory.Get());
  ASSERT_NE(factory, nullptr);
  {
    vyktest::Journal journal;
    VYKISpecObject_var limit = factory->CreateBlendLimit();
    ASSERT_TRUE(limit);
    EXPECT_EQ(StepsOf(journal), Lines{New("HUXBlendLimit")} + NotADatum("HUXBlendLimit.1"));
  }
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXBlendLimit");
  VYKISpecObject_var none;
  EXPECT_EQ(vyktest::CatchPlatformError([&] { none = factory->CreateBlendLimit(); }), nullptr);
  EXPECT_FALSE(none);
}

// ===== The sphere's default angles.

// An angle the caller leaves empty is made in the engine's units (radians): -45, 45, 0 and 180
// degrees. A caller who gives the first, second and fourth at exactly 0 means the same default
// sphere: those get -45, 45 and 180 as stored values (degrees). Either way the sphere ends with
// the same angles, read in both units.
struct AngleAfter {
  const char* name;  // the parameter the sphere holds
  double degrees;    // its stored value, and so its plain value in radians
};
struct SphereDefaultsCase {
  const char* name;
  std::optional<double> given[4];  // radians; empty: left to the creator
  Lines parameterCalls;            // what the defaults journal
  AngleAfter after[4];
};

const SphereDefaultsCase kSphereDefaults[] = {
    {"all four empty: made, none reset",
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
     {"VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle1, 0)", "VYKINukParm::Valuate(Angle1; -0.7853981634)",
      "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle2, 0)", "VYKINukParm::Valuate(Angle2; 0.7853981634)",
      "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle3, 0)", "VYKINukParm::Valuate(Angle3; 0)",
      "VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle4, 0)", "VYKINukParm::Valuate(Angle4; 3.141592654)"},
     {{"Angle1", -45.0}, {"Angle2", 45.0}, {"Angle3", 0.0}, {"Angle4", 180.0}}},
    {"all four given at 0: the first, second and fourth reset",
     {0.0, 0.0, 0.0, 0.0},
     {"VYKIParmAsStored::ValuateStored(G1; -45)", "VYKIParmAsStored::ValuateStored(G2; 45)",
      "VYKIParmAsStored::ValuateStored(G4; 180)"},
     {{"G1", -45.0}, {"G2", 45.0}, {"G3", 0.0}, {"G4", 180.0}}},
    {"the third empty, the others at 0: the third made, the others reset",
     {0.0, 0.0, std::nullopt, 0.0},
     {"VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle3, 0)", "VYKINukParm::Valuate(Angle3; 0)",
      "VYKIParmAsStored::ValuateStored(G1; -45)", "VYKIParmAsStored::ValuateStored(G2; 45)",
      "VYKIParmAsStored::ValuateStored(G4; 180)"},
     {{"G1", -45.0}, {"G2", 45.0}, {"Angle3", 0.0}, {"G4", 180.0}}},
    {"one angle not 0: nothing reset",
     {0.0, 0.0, 0.0, kPi / 2},
     {},
     {{"G1", 0.0}, {"G2", 0.0}, {"G3", 0.0}, {"G4", 90.0}}},
    {"the first made: the given zeros kept",
     {std::nullopt, 0.0, 0.0, 0.0},
     {"VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle1, 0)", "VYKINukParm::Valuate(Angle1; -0.7853981634)"},
     {{"Angle1", -45.0}, {"G2", 0.0}, {"G3", 0.0}, {"G4", 0.0}}},
};

TEST_F(SurfaceCreators, TheSphereMakesTheAnglesLeftEmptyAndResetsGivenZeros) {
  const char* setters[] = {"SetAngle1", "SetAngle2", "SetAngle3", "SetAngle4"};
  const char* attributes[] = {"Angle1", "Angle2", "Angle3", "Angle4"};
  for (const SphereDefaultsCase& c : kSphereDefaults) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKINukParm_var given[4];
    for (int i = 0; i < 4; ++i)
      if (c.given[i]) given[i] = part.Angle(("G" + std::to_string(i + 1)).c_str(), *c.given[i]);
    vyktest::Journal journal;
    VYKIHUXSphere_var sphere =
        part.factory->CreateSphere(part.p1, part.c1, part.r1, given[0], given[1], given[2], given[3]);
    ASSERT_TRUE(sphere);

    Lines expected =
        Lines{New("HUXSphere")} + c.parameterCalls +
        Lines{"VYKIHUXSphere::SetCenter(HUXSphere.1; HUXZeroDim.1)",
              "VYKIHUXSphere::SetAxis(HUXSphere.1; HUXMonoDim.1)", "VYKIHUXSphere::SetRadius(HUXSphere.1; R1)"};
    for (int i = 0; i < 4; ++i)
      expected.push_back("VYKIHUXSphere::" + std::string(setters[i]) + "(HUXSphere.1; " + c.after[i].name + ")");
    expected = expected + Lines{"VYKIHUXSphere::SetLimits(HUXSphere.1; 0)"} + NotADatum("HUXSphere.1") +
               Lines{Configured("HUXSphere.1")};
    EXPECT_EQ(StepsOf(journal), expected);

    VYKISpecObject_var feature(sphere);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(attributes[i]);
      EXPECT_EQ(Held(feature, attributes[i]), Lines{c.after[i].name});
      VYKINukParm_var angle = hux_test::HeldObject(feature, attributes[i]);
      ASSERT_TRUE(angle);
      EXPECT_EQ(angle->Type().ToStdString(), "Angle");
      EXPECT_NEAR(VYKIParmAsStored_var(angle)->ValueStored(), c.after[i].degrees, 1e-9) << "degrees, stored";
      EXPECT_NEAR(angle->Value()->AsReal(), c.after[i].degrees * kPi / 180.0, 1e-12) << "radians";
    }
  }
}

// ===== Failures.

// Without the start-up there is nothing to drive: an empty result without error. The sphere
// takes its private factory from that empty feature: when it must make an angle, the
// null-pointer error, raised outside its try blocks.
TEST_F(SurfaceCreators, AMissingStartUpGivesAnEmptyResultButASphereWithAnAngleToMakeRaises) {
  factory_test::ExpectAMissingStartUpGivesAnEmptyResult<Part>(kSurfaceCases);
}

// A feature that does not answer its kind is not handed out and gets no setter; the steps that
// do not need the kind still run on it (the sphere's defaults among them), and it stays in the
// container.
TEST_F(SurfaceCreators, ARefusedKindInterfaceGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt) {
  factory_test::ExpectARefusedKindGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt<Part>(kSurfaceCases);
}

// A platform error raised by any call of a creator but the attribute writes (a kind setter
// among them) reaches the caller as the same object, thrown on by the creator's handler;
// another exception passes untouched; the references are released and nothing after the
// failing call runs. The sphere's defaults, outside its try blocks, are below.
TEST_F(SurfaceCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectEachCreatorsFailingCallsToReachTheCaller<Part>(
      kSurfaceCases, [](const std::string& operation) { return operation.rfind("VYKINukParm", 0) != 0; });
}

// The sphere's defaults run between its two try blocks: their error reaches the caller as it
// was raised, not thrown on by a handler, before any setter; the sphere stays in the container
// and nothing leaks. An error at a setter, in the second block, is thrown on as usual.
TEST_F(SurfaceCreators, AnErrorOfTheSpheresDefaultsReachesTheCallerAsRaised) {
  struct Case {
    const char* name;
    bool firstGiven;  // else it is made
    const char* failing;
    bool thrownOn;
  };
  const Case cases[] = {
      {"making an angle", false, "VYKINukParmFactory::CreateAngle", false},
      {"resetting a given zero", true, "VYKIParmAsStored::ValuateStored", false},
      {"a setter", true, "VYKIHUXSphere::SetAngle1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vyktest::LiveObjectAudit local;
    {
      Part part;
      VYKINukParm_var zero = part.Angle("Zero", 0.0);
      vyktest::FaultPlan plan;
      plan.RaiseOnCall(c.failing);
      vyktest::Journal journal;
      VYKError* err = vyktest::CatchPlatformError([&] {
        part.factory->CreateSphere(part.p1, part.c1, part.r1, c.firstGiven ? zero : nullptr, zero, zero, zero);
      });
      ASSERT_NE(err, nullptr);
      EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + std::string(c.failing) + " (call 1)");
      EXPECT_EQ(std::string(err->GetSourceFile()).empty(), c.thrownOn);
      err->Flush();
      EXPECT_EQ(journal.Lines("VYKIHUXSphere::SetCenter").size(), c.thrownOn ? 1u : 0u);
      EXPECT_TRUE(part.Feature("HUXSphere.1"));
    }
    EXPECT_EQ(local.Leaked(), 0);
  }
}

}  // namespace
