// The assemble and healing creators of the public factory: the platform calls of each, in
// order; the assemble's two parameters with their stored values, ranges and steps; the early
// empty returns of the assemble made without inputs; and what a missing start-up, a refused
// kind interface and a failing call give the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKGeoFactory.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKIHUXFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;

// New and Configured each give a single journal line and so stand inside Lines{...}; NotADatum
// gives a list of its own, joined with +. The tables below depend on that difference.
const auto New = Step::New;
const auto Configured = Step::Configured;
const auto NotADatum = Step::NotADatum;

// Three curves (HUXMonoDim.1 to .3), two surfaces (HUXBiDim.1, .2) and seven lengths M1 to M7.
struct Part : factory_test::FactoryPart {
  // The journal and the expected lists name features by type and creation number, so the order of
  // these members matters: c1 must be made first to be HUXMonoDim.1. Another CreateMonoDim()
  // placed before c1 would shift the curve names in the tables. The base is built before the
  // members, which is why factory can be used here.
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim(), c3 = factory->CreateMonoDim();
  VYKISpecObject_var s1 = factory->CreateBiDim(), s2 = factory->CreateBiDim();
  // The journal prints a length by its name, so seven different names make an argument handed to
  // the wrong setter visible, and also one handed to no setter.
  VYKINukParm_var m1 = Length("M1", 0.01), m2 = Length("M2", 0.02), m3 = Length("M3", 0.03), m4 = Length("M4", 0.04),
                  m5 = Length("M5", 0.05), m6 = Length("M6", 0.06), m7 = Length("M7", 0.07);
  // The body of a destructor runs before the members go, so the document is closed while the
  // variables above still exist.
  ~Part() { doc->Close(); }
};

// The fixture adds no state: a test builds its own Part, and a loop builds one for each case, so
// the numbering of features starts again at 1.
struct AssembleCreators : hux_test::AuditedTest {};

// The ".1" holds only for the first assemble made in a fresh container. A second creator call on
// the same Part would make another feature, which these expected lines would not match.
const std::string kAssemble = "HUXAssemble.1";
const std::string kHealing = "HUXHealing.1";
// Puts the interface name before a call: "SetConnex(HUXAssemble.1; 1)" becomes
// "VYKIHUXAssemble::SetConnex(HUXAssemble.1; 1)".
std::string Assemble(const std::string& call) { return "VYKIHUXAssemble::" + call; }
std::string Healing(const std::string& call) { return "VYKIHUXHealing::" + call; }

// The stand-in's model: a length resolution of 0.001 and a largest gap of 0.1, so the merge
// distance lies between 0.0 (excluded) and a tenth of the gap, 0.01 (included), by steps of
// the resolution; the angular tolerance between 0.0 and 180.0, both excluded, by steps of 1.0.
const Lines kMergeDistMade = {"VYKINukParmFactory::CreateLength(VYKFeatCont; MergeDist, 0)",
                              "VYKINukParm::Valuate(MergeDist; 0)"};
// Kept apart from the two creation lines because the run without a geometry factory ends between
// them: the parameter then exists with the value 0 and has not yet been given its stored 0.001.
const Lines kMergeDistStored = {"VYKIParmAsStored::ValuateStored(MergeDist; 0.001)"};
// The number after each bound says whether the bound belongs to the range: "0, 2" excludes 0 and
// "0.01, 1" includes 0.01. The assemble receives the parameter last, so a missing manipulator
// leaves it without a merge distance.
const Lines kMergeDistBounded = {
    "VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)", "VYKIParmManipulator::SetRange(; 0, 2, 0.01, 1)",
    "VYKIParmManipulator::SetStep(; 0.001)", "VYKINukParm::SetManipulator(MergeDist; manipulator)",
    Assemble("SetMergeDistance(HUXAssemble.1; MergeDist)")};
// Creation and stored value form one list here, since none of the early returns falls between
// them. The stored 0.5 lies inside the open range from 0 to 180 that is set next.
const Lines kAngularMade = {"VYKINukParmFactory::CreateAngle(VYKFeatCont; AngularTolerance, 0)",
                            "VYKINukParm::Valuate(AngularTolerance; 0)",
                            "VYKIParmAsStored::ValuateStored(AngularTolerance; 0.5)"};
// This is the second CreateParmManipulator call of a run, which the early-return table counts on.
// Unlike the merge distance, this parameter is also given a visibility before the assemble
// receives it.
const Lines kAngularBounded = {"VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)",
                               "VYKIParmManipulator::SetRange(; 0, 2, 180, 2)",
                               "VYKIParmManipulator::SetStep(; 1)",
                               "VYKINukParm::SetManipulator(AngularTolerance; manipulator)",
                               "VYKINukParm::SetVisibility(AngularTolerance; 1)",
                               Assemble("SetAngularTolerance(HUXAssemble.1; AngularTolerance)")};
// The eight fixed options, after both parameters.
const Lines kOptions = {Assemble("SetConnex(HUXAssemble.1; 1)"),
                        Assemble("SetManifold(HUXAssemble.1; 1)"),
                        Assemble("SetTangencyContinuity(HUXAssemble.1; 0)"),
                        Assemble("SetAngularToleranceMode(HUXAssemble.1; 0)"),
                        Assemble("SetSimplify(HUXAssemble.1; 0)"),
                        Assemble("SetLinksSimplify(HUXAssemble.1; 0)"),
                        Assemble("SetSuppressMode(HUXAssemble.1; 0)"),
                        Assemble("SetLastOption(HUXAssemble.1; 0)")};

using AssembleCase = CreatorCase<Part>;

// The last two columns are the complete list of steps and the shorter list left when the kind
// interface is refused. The shorter one is empty in the two rows that repeat a creator with a
// filled list.
const AssembleCase kAssembleCases[] = {
    // The datum mode before the configuration.
    {"CreateAssemble",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateAssemble()); },
     "HUXAssemble",
     "VYKIHUXAssemble",
     "HUXAssemble.1",
     Lines{New("HUXAssemble")} + kMergeDistMade + kMergeDistStored + kMergeDistBounded + kAngularMade +
         kAngularBounded + kOptions + NotADatum(kAssemble) + Lines{Configured(kAssemble)},
     {New("HUXAssemble")}},
    // Configured, then marked; no default of its own.
    {"CreateAssembleList, empty list",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateAssembleList(p.List({}), p.m1, 1)); }, "HUXAssemble",
     "VYKIHUXAssemble", "HUXAssemble.1",
     Lines{New("HUXAssemble"), Assemble("SetMergeDistance(HUXAssemble.1; M1)"), Assemble("SetConnex(HUXAssemble.1; 1)"),
           Configured(kAssemble)} +
         NotADatum(kAssemble),
     Lines{New("HUXAssemble")} + NotADatum(kAssemble)},
    {"CreateAssembleList, three elements",
     [](Part& p) {
       // A surface, a curve and a surface: the AddElement lines must follow the list, so grouping
       // the elements by type would fail. The 0 shows that SetConnex is called for a false flag
       // too.
       return VYKBaseUnknown_var(p.factory->CreateAssembleList(p.List({p.s1, p.c1, p.s2}), p.m2, 0));
     },
     "HUXAssemble",
     "VYKIHUXAssemble",
     "HUXAssemble.1",
     Lines{New("HUXAssemble"), Assemble("AddElement(HUXAssemble.1; HUXBiDim.1)"),
           Assemble("AddElement(HUXAssemble.1; HUXMonoDim.1)"), Assemble("AddElement(HUXAssemble.1; HUXBiDim.2)"),
           Assemble("SetMergeDistance(HUXAssemble.1; M2)"), Assemble("SetConnex(HUXAssemble.1; 0)"),
           Configured(kAssemble)} +
         NotADatum(kAssemble),
     {}},
    {"CreateAssembleEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateAssembleEmpty(p.m1, 0)); },
     "HUXAssemble", "VYKIHUXAssemble", "HUXAssemble.1",
     Lines{New("HUXAssemble"), Assemble("SetMergeDistance(HUXAssemble.1; M1)"), Assemble("SetConnex(HUXAssemble.1; 0)"),
           Configured(kAssemble)} +
         NotADatum(kAssemble),
     Lines{New("HUXAssemble")} + NotADatum(kAssemble)},
    // The eleventh argument handed to nobody; the mode last. Marked, then configured, only with
    // the kind.
    {"CreateHealing",
     [](Part& p) {
       // The three lists hold different features, so a body taken for a fixed element or an edge
       // would show. M6 is the eleventh argument and appears in no expected line, while M7 after
       // it goes to SetLastParameter.
       return VYKBaseUnknown_var(p.factory->CreateHealing(p.List({p.s1, p.s2}), p.List({p.c1}), p.List({p.c2, p.c3}),
                                                          p.m1, p.m2, p.m3, 1, 2, p.m4, p.m5, p.m6, p.m7, 3));
     },
     "HUXHealing",
     "VYKIHUXHealing",
     "HUXHealing.1",
     Lines{New("HUXHealing"), Healing("AddBodyToHeal(HUXHealing.1; HUXBiDim.1)"),
           Healing("AddBodyToHeal(HUXHealing.1; HUXBiDim.2)"), Healing("AddFixElement(HUXHealing.1; HUXMonoDim.1)"),
           Healing("AddVivEdge(HUXHealing.1; HUXMonoDim.2)"), Healing("AddVivEdge(HUXHealing.1; HUXMonoDim.3)"),
           Healing("SetMergeDist(HUXHealing.1; M1)"), Healing("SetTangencyAngle(HUXHealing.1; M2)"),
           Healing("SetCurvatureDev(HUXHealing.1; M3)"), Healing("SetCanonicFree(HUXHealing.1; 1)"),
           Healing("SetContinuity(HUXHealing.1; 2)"), Healing("SetDevUserG0(HUXHealing.1; M4)"),
           Healing("SetDevUserG1(HUXHealing.1; M5)"), Healing("SetLastParameter(HUXHealing.1; M7)"),
           Healing("SetMode(HUXHealing.1; 3)")} +
         NotADatum(kHealing) + Lines{Configured(kHealing)},
     {New("HUXHealing")}},
    // The eighth argument handed to nobody.
    {"CreateHealingWithFixed",
     [](Part& p) {
       // The empty second list gives no AddFixElement line, whereas the continuity 0 is still
       // passed on. M6, the eighth argument, is absent from the expected steps.
       return VYKBaseUnknown_var(
           p.factory->CreateHealingWithFixed(p.List({p.s1}), p.List({}), p.m1, 1, 0, p.m4, p.m5, p.m6));
     },
     "HUXHealing",
     "VYKIHUXHealing",
     "HUXHealing.1",
     Lines{New("HUXHealing"), Healing("AddBodyToHeal(HUXHealing.1; HUXBiDim.1)"),
           Healing("SetMergeDist(HUXHealing.1; M1)"), Healing("SetCanonicFree(HUXHealing.1; 1)"),
           Healing("SetContinuity(HUXHealing.1; 0)"), Healing("SetDevUserG0(HUXHealing.1; M4)"),
           Healing("SetDevUserG1(HUXHealing.1; M5)")} +
         NotADatum(kHealing) + Lines{Configured(kHealing)},
     {New("HUXHealing")}},
    {"CreateHealingBodies, empty list",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateHealingBodies(p.List({}))); },
     "HUXHealing",
     "VYKIHUXHealing",
     "HUXHealing.1",
     Lines{New("HUXHealing")} + NotADatum(kHealing) + Lines{Configured(kHealing)},
     {New("HUXHealing")}},
    {"CreateHealingBodies, two bodies",
     [](Part& p) {
       // The second surface comes first, so the expected HUXBiDim.2 before HUXBiDim.1 proves that
       // list order counts, not creation order.
       return VYKBaseUnknown_var(p.factory->CreateHealingBodies(p.List({p.s2, p.s1})));
     },
     "HUXHealing",
     "VYKIHUXHealing",
     "HUXHealing.1",
     Lines{New("HUXHealing"), Healing("AddBodyToHeal(HUXHealing.1; HUXBiDim.2)"),
           Healing("AddBodyToHeal(HUXHealing.1; HUXBiDim.1)")} +
         NotADatum(kHealing) + Lines{Configured(kHealing)},
     {}},
};

// The same table drives the three failure tests at the end, so a new row has to hold for those as
// well.
TEST_F(AssembleCreators, EachCreatorMakesItsCallsInItsOrder) {
  factory_test::ExpectEachCreatorMakesItsCallsInItsOrder<Part>(kAssembleCases);
}

// Pins the model values that the expected lists above repeat as plain numbers. If the model
// changes, this test points to the cause.
TEST_F(AssembleCreators, TheModelsLargestGapBoundsTheMergeDistanceAboveTheResolution) {
  Part part;
  VYKGeoFactory_var geo = VYKBaseUnknown_var::Adopt(VYKIPrtContainer_var(part.cont)->GetGeometryFactory());
  ASSERT_TRUE(geo);
  EXPECT_EQ(geo->GetResolution(0), 0.001);
  EXPECT_EQ(geo->GetToleranceObject().GetLargestGap(), 0.1);
  // With these values 0.1 * 0.1 gives 0.01, above the stored 0.001. A largest gap of 0.005 would
  // give an upper bound of 0.0005 and leave the default outside the range.
  EXPECT_GT(0.1 * geo->GetToleranceObject().GetLargestGap(), geo->GetResolution(0))
      << "the default merge distance lies inside its own range";
}

// What the assemble keeps: both parameters and the options.
TEST_F(AssembleCreators, TheAssembleHoldsItsParametersAndOptions) {
  Part part;
  VYKISpecObject_var assemble = part.factory->CreateAssemble();
  ASSERT_TRUE(assemble);
  // The merge distance is kept under the key "DevUser", although its setter is SetMergeDistance
  // and the parameter is named MergeDist.
  EXPECT_EQ(hux_test::Held(assemble, "DevUser"), Lines{"MergeDist"});
  EXPECT_EQ(hux_test::Held(assemble, "AngularTolerance"), Lines{"AngularTolerance"});
  EXPECT_EQ(IntegerOf(assemble, "AngularToleranceMode"), 0);
  EXPECT_EQ(IntegerOf(assemble, "TangencyContinuity"), 0);
  EXPECT_EQ(IntegerOf(assemble, "SuppressMode"), 0);
  VYKISpecAttrAccess_var access(assemble);
  // Connex and Manifold are the two of the eight options set to 1, and they are read as booleans,
  // unlike the three integers above.
  EXPECT_EQ(access->GetBoolean(hux_test::Key(assemble, "Connex"), 0), 1);
  EXPECT_EQ(access->GetBoolean(hux_test::Key(assemble, "Manifold"), 0), 1);
  // 0 is what a feature marked as no datum reads; the early-return test relies on the same value.
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(assemble), 0);
}

// ===== The assemble's early returns: an empty result, no error, and what was done stays.

struct EarlyReturn {
  const char* name;
  // Takes the Part because a refusal is tied to one object, here the container, which exists only
  // once the Part is built.
  void (*plan)(Part&, vyktest::FaultPlan&);
  Lines steps;
};

// The rows go from the earliest stop to the latest, and each list is a beginning of the full
// CreateAssemble list. A failing manipulator call is itself journaled, so it closes its list. The
// 1 and 2 given to FailOnCall select the merge distance's manipulator and then the angular
// tolerance's.
const EarlyReturn kEarlyReturns[] = {
    {"no parameter (no parameter factory)",
     [](Part& p, vyktest::FaultPlan& plan) { plan.Refuse(p.cont, "VYKINukParmFactory"); },
     {New("HUXAssemble")}},
    {"no geometry factory", [](Part& p, vyktest::FaultPlan& plan) { plan.Refuse(p.cont, "VYKIPrtContainer"); },
     Lines{New("HUXAssemble")} + kMergeDistMade},
    {"no manipulator for the merge distance",
     [](Part&, vyktest::FaultPlan& plan) { plan.FailOnCall("VYKINukParmFactory::CreateParmManipulator", 1); },
     Lines{New("HUXAssemble")} + kMergeDistMade + kMergeDistStored +
         Lines{"VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)"}},
    {"no manipulator for the angular tolerance",
     [](Part&, vyktest::FaultPlan& plan) { plan.FailOnCall("VYKINukParmFactory::CreateParmManipulator", 2); },
     Lines{New("HUXAssemble")} + kMergeDistMade + kMergeDistStored + kMergeDistBounded + kAngularMade +
         Lines{"VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)"}},
};

TEST_F(AssembleCreators, TheAssembleReturnsEmptyWithoutErrorWhenAPieceIsMissing) {
  for (const EarlyReturn& c : kEarlyReturns) {
    SCOPED_TRACE(c.name);
    // Built before the plan and the journal, so that the calls making the inputs are neither
    // refused nor recorded.
    Part part;
    vyktest::FaultPlan plan;
    c.plan(part, plan);
    vyktest::Journal journal;
    VYKIHUXAssemble_var result;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { result = part.factory->CreateAssemble(); }), nullptr);
    EXPECT_FALSE(result);
    // The whole list is compared, so a step carried out after the missing piece would fail the
    // test too.
    EXPECT_EQ(StepsOf(journal), c.steps);
    // The result is empty, so the abandoned assemble can only be reached by its name.
    VYKISpecObject_var left = part.Feature(kAssemble);
    // A failed ASSERT leaves the whole test, so the remaining rows would not run.
    ASSERT_TRUE(left) << "the assemble stays in the container";
    // The datum mark comes after the parameters and options, so none of these stops gets that far.
    EXPECT_NE(VYKTezDatumServices::ReadDatumInfo(left), 0) << "never marked";
  }
}

// Without the private factory the merge distance cannot be made: the null-pointer error.
TEST_F(AssembleCreators, TheAssembleWithoutThePrivateFactoryRaisesTheNullPointerError) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  // Refusing the public parameter factory ends in an empty result, but refusing this one raises an
  // error. The return value is dropped because the call is expected not to return.
  VYKError* err = vyktest::CatchPlatformError([&] { part.factory->CreateAssemble(); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  // Flushed last, once its kind has been read.
  err->Flush();
}

// ===== Failures.

TEST_F(AssembleCreators, AMissingStartUpGivesAnEmptyResultWithoutError) {
  // The circle creators answer the same fault with the null-pointer error, so the two families
  // need different helpers.
  factory_test::ExpectAMissingStartUpGivesAnEmptyResult<Part>(kAssembleCases);
}

// The two short assembles are still marked; the assemble and the healings do nothing more.
TEST_F(AssembleCreators, ARefusedKindInterfaceGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt) {
  // For CreateAssembleEmpty, the merge distance, the connex flag and the configuration drop out,
  // leaving the instantiation and the datum mark.
  factory_test::ExpectARefusedKindGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt<Part>(kAssembleCases);
}

// In the early returns above the caller sees only an empty result; here the error itself must
// arrive.
TEST_F(AssembleCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectEachCreatorsFailingCallsToReachTheCaller<Part>(kAssembleCases);
}

}  // namespace
