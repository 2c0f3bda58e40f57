// The private factory's plain creators: for each of them the late type of its feature, the
// result it hands out, the datum state, configuration, tool flag and activation it leaves, and
// what it does without its start-up; then the members that take inputs of their own, the
// public factory's multiple extraction they lean on, and how platform errors reach the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIHUXTool.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

// The inputs that the table's calls share. Members are made in the order declared, and the
// direction already takes the name HUXDirection.1, so a direction made later by a creator is
// HUXDirection.2.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var element = factory->CreateZeroDim();  // HUXZeroDim.1
  VYKISpecObject_var support = factory->CreateBiDim();    // HUXBiDim.1
  VYKIHUXDirection_var direction{VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", cont)};
  ~Part() { doc->Close(); }
};

struct PlainCreators : hux_test::AuditedTest {};

// What a member hands out: its result (the typed result or the out argument) and, for the
// members that answer one, the status.
struct Made {
  // The most general handle, so that one table can hold results of different interface types. The
  // test asks it for the feature afterwards.
  VYKBaseUnknown_var result;
  bool hasStatus = false;
  HRESULT status = S_OK;
};
// Sets hasStatus, which a result built from a handle alone leaves false. That flag tells a member
// that answered S_OK from one that answers no status.
Made WithStatus(VYKBaseUnknown_var result, HRESULT status) { return {std::move(result), true, status}; }

// OutWithStatus is the value that changes what is expected: a row with any of the other three must
// leave hasStatus false.
enum class Result { Spec, Cast, OutWithStatus, Out };
// NotADatum expects the information to read 0 after exactly one marking call. Untouched expects -1
// and no call on the feature.
enum class Datum { Untouched, NotADatum };

// One row states the whole outcome of a creator, so the two table tests below need no code per
// member, apart from the positioning transformation without its start-up.
struct Member {
  const char* name;
  // Usually the member's name without Create, but not throughout: CreateBodyMotionParameters makes
  // a HUXBodyMotionParameters1 and CreateMultiExtractPrivate a HUXMultiExtract.
  const char* lateType;  // of the feature made, and the start-up hidden for the second table
  Result result;
  Datum datum;
  // True stands for a configuration count of exactly 1 after the call, false for 0.
  bool configured;
  bool tool;
  bool activated;
  // Takes the part because some creators need its element, direction or support; the others use
  // just its private factory.
  std::function<Made(Part&)> create;
};

// Built on the first call and kept until the program ends, so the reference and the text pointers
// in the rows stay valid. The three flags of a row are configured, tool and activated, in that
// order: CreateGridFace with true, true, false is configured and a tool but not activated.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"CreateSilhouette", "HUXSilhouette", Result::Cast, Datum::NotADatum, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateSilhouette(p.element, p.direction, 3)}; }},
      {"CreateSurfaceSimplification", "HUXSurfaceSimplification", Result::Cast, Datum::NotADatum, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateSurfaceSimplification()}; }},
      {"CreateMultiExtractConstraint", "HUXMultiExtractConstraint", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateMultiExtractConstraint()}; }},
      {"CreateLineCornerPoint", "HUXLineCornerPoint", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateLineCornerPoint()}; }},
      {"CreateTrimElement", "HUXTrimElement", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateTrimElement()}; }},
      {"CreateSweepSketch", "HUXSweepSketch", Result::Cast, Datum::Untouched, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateSweepSketch({})}; }},
      {"CreateFillBoundary", "HUXFillBoundary", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateFillBoundary()}; }},
      {"CreateFillInnerBoundary", "HUXFillInnerBoundary", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateFillInnerBoundary()}; }},
      {"CreateLoftSection", "HUXLoftSection", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateLoftSection()}; }},
      {"CreateLoftGuide", "HUXLoftGuide", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateLoftGuide()}; }},
      {"CreatePositionTransfo", "HUXPositionTransfo", Result::Cast, Datum::Untouched, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreatePositionTransfo(5)}; }},
      {"CreateSweepUnspecPosInputs", "HUXSweepUnspecPosInputs", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateSweepUnspecPosInputs()}; }},
      {"CreateSweepConicExtendedGuide", "HUXSweepConicExtendedGuide", Result::Spec, Datum::Untouched, false, false,
       false, [](Part& p) { return Made{p.privateFactory->CreateSweepConicExtendedGuide()}; }},
      {"CreateBlendLimit", "HUXBlendLimit", Result::Spec, Datum::NotADatum, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateBlendLimit()}; }},
      {"CreateCoupling", "HUXCoupling", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateCoupling()}; }},
      {"CreateCouplingPoint", "HUXCouplingPoint", Result::Spec, Datum::Untouched, false, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateCouplingPoint()}; }},
      {"CreateGridSubset", "HUXGridSubset", Result::Cast, Datum::Untouched, false, true, false,
       [](Part& p) { return Made{p.privateFactory->CreateGridSubset()}; }},
      {"CreateGridFace", "HUXGridFace", Result::Cast, Datum::Untouched, true, true, false,
       [](Part& p) { return Made{p.privateFactory->CreateGridFace()}; }},
      {"CreateContour", "HUXContour", Result::Cast, Datum::Untouched, true, false, false,
       [](Part& p) {
         // An empty wire list and a null length are enough for the common checks; the contour's
         // own test passes real ones.
         return Made{p.privateFactory->CreateContour(p.support, VYKListValVYKISpecObject_var(), nullptr)};
       }},
      {"CreateCurveEquations", "HUXCurveEquations", Result::Cast, Datum::Untouched, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreateCurveEquations()}; }},
      {"CreatePointsRepetition", "HUXPointsRepetition", Result::Cast, Datum::Untouched, true, false, false,
       [](Part& p) { return Made{p.privateFactory->CreatePointsRepetition()}; }},
      {"CreateTweakFace", "HUXTweakFace", Result::OutWithStatus, Datum::NotADatum, true, false, false,
       [](Part& p) {
         // The out handle is local, but the copy kept in the returned Made holds on to the feature
         // after the lambda ends.
         VYKIHUXTweakFace_var out;
         const HRESULT status = p.privateFactory->CreateTweakFace(out);
         return WithStatus(out, status);
       }},
      {"CreateExtrapolExtrapolationElements", "HUXExtrapolExtrapolationElements", Result::Spec, Datum::Untouched, false,
       false, false, [](Part& p) { return Made{p.privateFactory->CreateExtrapolExtrapolationElements()}; }},
      {"CreateDisconnect", "HUXDisconnect", Result::Out, Datum::NotADatum, true, false, false,
       [](Part& p) {
         // The member returns nothing, so the result is built without a status and hasStatus stays
         // false.
         VYKIHUXDisconnect_var out;
         p.privateFactory->CreateDisconnect(out);
         return Made{out};
       }},
      {"CreateToolPath", "HUXToolPath", Result::OutWithStatus, Datum::NotADatum, true, false, false,
       [](Part& p) {
         VYKIHUXToolPath_var out;
         const HRESULT status = p.privateFactory->CreateToolPath(out);
         return WithStatus(out, status);
       }},
      {"CreateBodyMotionAxes", "HUXBodyMotionAxes", Result::OutWithStatus, Datum::Untouched, false, false, false,
       [](Part& p) {
         VYKISpecObject_var out;
         const HRESULT status = p.privateFactory->CreateBodyMotionAxes(out);
         return WithStatus(out, status);
       }},
      {"CreateBodyMotionCurve", "HUXBodyMotionCurve", Result::OutWithStatus, Datum::Untouched, false, false, false,
       [](Part& p) {
         VYKISpecObject_var out;
         const HRESULT status = p.privateFactory->CreateBodyMotionCurve(out);
         return WithStatus(out, status);
       }},
      {"CreateBodyMotionParameters", "HUXBodyMotionParameters1", Result::OutWithStatus, Datum::Untouched, false, false,
       false,
       [](Part& p) {
         // The out argument is a plain feature handle here, as for the other two body motion
         // creators, whereas the tweak face and the tool path fill handles of their own kind.
         VYKISpecObject_var out;
         const HRESULT status = p.privateFactory->CreateBodyMotionParameters(out);
         return WithStatus(out, status);
       }},
      {"CreateMultiRemoveTopology", "HUXMultiRemoveTopology", Result::Out, Datum::NotADatum, true, false, true,
       [](Part& p) {
         // The out argument has the interface of the multiple extraction although the feature is
         // of another late type. This row and the last one are those that expect an activation.
         VYKIHUXExtractMulti_var out;
         p.privateFactory->CreateMultiRemoveTopology(out);
         return Made{out};
       }},
      {"CreateMultiExtractPrivate", "HUXMultiExtract", Result::Spec, Datum::NotADatum, true, false, true,
       [](Part& p) { return Made{p.privateFactory->CreateMultiExtractPrivate(nullptr)}; }},
  };
  return members;
}

// A plain TEST, since it needs no part. A row dropped or added by accident changes the number,
// where the loops over the table would pass without noticing.
TEST(PlainCreatorTable, HoldsTheThirtyMembers) { EXPECT_EQ(Members().size(), 30u); }

// Each member makes one new feature of its late type and hands it out as its result says; the
// feature is not a datum where the member marks it so, and its datum information is untouched
// otherwise; it is configured, a tool and activated exactly where the member says.
TEST_F(PlainCreators, EachMemberMakesItsFeatureAndSetsItUpAsItsKindSays) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    // A new part for each row keeps the expected names simple: the first feature of a late type
    // ends in .1.
    Part part;
    // Opened after the part, whose own features are set up through some of the same services that
    // are checked here.
    vyktest::Journal journal;
    const Made made = m.create(part);
    ASSERT_TRUE(made.result);
    // The result may be typed as any of the kinds. Asking it for the feature interface gives the
    // name and type to compare, and an empty answer stops the test before they are read.
    VYKISpecObject_var feature(made.result);
    ASSERT_TRUE(feature);
    const std::string name = feature->GetName().ToStdString();
    EXPECT_EQ(feature->GetType().ToStdString(), m.lateType);
    EXPECT_FALSE(VYKISpecObject_var::Adopt(feature->GetFather())) << "attached to nothing";
    // Checks the shape of the row's own lambda against its Result value, so a status that is
    // answered cannot be dropped silently.
    EXPECT_EQ(made.hasStatus, m.result == Result::OutWithStatus);
    if (made.hasStatus) {
      EXPECT_EQ(made.status, S_OK);
    }

    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), m.datum == Datum::NotADatum ? 0 : -1);
    // For the tool path row two features are marked, HUXToolPath.1 and HUXDirection.2; the
    // comparison on the target keeps the first one only.
    Lines datumCalls;  // on the member's feature: the tool path also makes a direction
    for (const vyktest::Call& c : journal.Calls("VYKISurfacicDatumBehavior::"))
      if (c.target == name) datumCalls.push_back(c.ToString());
    // Reading -1 afterwards is not enough for an untouched feature: the datum service must not
    // have been called on it at all.
    if (m.datum == Datum::Untouched)
      EXPECT_TRUE(datumCalls.empty());
    else
      EXPECT_EQ(datumCalls, Lines{NotDatum(name)});

    VYKIAlgorithmConfiguration_var configuration(feature);
    ASSERT_TRUE(configuration) << "every feature here can be configured";
    // The count is compared exactly, so a creator that configured its feature twice would fail as
    // well.
    EXPECT_EQ(configuration->GetConfigurationCount(), m.configured ? 1 : 0);

    VYKIHUXTool_var tool(feature);
    // Starts at 0 so that a feature which does not answer the tool interface counts as not being a
    // tool.
    int toolFlag = 0;
    if (!!tool) tool->GetTool(toolFlag);
    EXPECT_EQ(toolFlag, m.tool ? 1 : 0);

    // Not filtered by target, unlike the datum calls, so activating some other feature during the
    // call fails too.
    EXPECT_EQ(journal.Lines("VYKIMechanicalProperties::Activate"), m.activated ? Lines{Activate(name)} : Lines{});
  }
}

// Without its start-up each member hands out nothing, or E_FAIL, and raises nothing; but the
// positioning transformation, which uses its result untested and so raises the null-pointer
// error.
TEST_F(PlainCreators, WithoutTheStartUpEachMemberGivesNothing) {
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    Part part;
    vyktest::FaultPlan plan;
    // Hidden after the part is made, so the element, the support and the direction exist in each
    // round.
    plan.HideStartUp(m.lateType);
    // Stays at its defaults when the call raises an error, because the assignment in the lambda is
    // then not reached.
    Made made;
    VYKError* err = vyktest::CatchPlatformError([&] { made = m.create(part); });
    // Handled before the general checks, which expect no error. The flush comes before the next
    // round starts.
    if (std::string(m.name) == "CreatePositionTransfo") {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
      err->Flush();
      continue;
    }
    ASSERT_EQ(err, nullptr) << vyktest::TakeMessage(err);
    EXPECT_FALSE(made.result);
    // Members without a status signal failure by the empty result alone.
    if (made.hasStatus) {
      EXPECT_EQ(made.status, E_FAIL);
    }
    // The name is the late type with .1 added, for example HUXBodyMotionParameters1.1. Finding it
    // would mean that a feature was left behind after all.
    EXPECT_FALSE(part.Feature(std::string(m.lateType) + ".1"));
  }
}

// ===== Members with inputs of their own.

std::string Silhouette() { return "HUXSilhouette.1"; }

TEST_F(PlainCreators, TheSilhouetteTakesItsInputsThenIsConfiguredAndMarked) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXSilhouette_var silhouette = part.privateFactory->CreateSilhouette(part.element, part.direction, 3);
  ASSERT_TRUE(silhouette);
  // The third argument, 3, arrives as the integer option. Support, direction and option are all in
  // place before the feature is configured, and the datum mark is last.
  EXPECT_EQ(CreatorSteps(journal),
            (Lines{Start("HUXSilhouette"), On("VYKIHUXSilhouette::SetSupport", Silhouette(), "HUXZeroDim.1"),
                   On("VYKIHUXSilhouette::SetDirection", Silhouette(), "HUXDirection.1"),
                   On("VYKIHUXSilhouette::SetIntegerOption", Silhouette(), "3"), Configure(Silhouette()),
                   NotDatum(Silhouette())}));
  EXPECT_EQ(HeldBy(silhouette, "Support"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(HeldBy(silhouette, "Direction"), Lines{"HUXDirection.1"});
}

// The inputs and the configuration need the silhouette's own interface and are skipped without it.
// The datum mark is set on the plain feature and is therefore made anyway, while the caller gets
// an empty handle.
TEST_F(PlainCreators, ASilhouetteRefusingItsInterfaceIsStillMarkedNotADatum) {
  Part part;
  vyktest::FaultPlan plan;
  // Refused by late type and not by object, because the feature does not exist until the creator
  // makes it.
  plan.RefuseForType("HUXSilhouette", "VYKIHUXSilhouette");
  vyktest::Journal journal;
  EXPECT_FALSE(part.privateFactory->CreateSilhouette(part.element, part.direction, 3));
  EXPECT_EQ(CreatorSteps(journal), (Lines{Start("HUXSilhouette"), NotDatum(Silhouette())}));
  VYKISpecObject_var feature = part.Feature(Silhouette());
  ASSERT_TRUE(feature) << "the feature stays in the container";
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 0);
  // Zero confirms from the feature itself that the configuration was skipped along with the
  // inputs.
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(feature)->GetConfigurationCount(), 0);
}

TEST_F(PlainCreators, TheSweepSketchSetsItsModesThenEachInputAtItsPosition) {
  // The empty list checks that the modes and the configuration do not depend on there being
  // inputs.
  for (int count : {0, 3}) {
    SCOPED_TRACE(std::to_string(count) + " inputs");
    Part part;
    // Made after the part's element, so their names are HUXZeroDim.2 and HUXMonoDim.1.
    VYKISpecObject_var second = part.factory->CreateZeroDim(), third = part.factory->CreateMonoDim();
    // Holds raw pointers; the handles declared above keep the objects alive for the whole round.
    std::vector<VYKBaseUnknown*> inputs;
    if (count) inputs = {part.element.Get(), second.Get(), third.Get()};
    vyktest::Journal journal;
    VYKIHUXSweepSketch_var sweep = part.privateFactory->CreateSweepSketch(inputs);
    ASSERT_TRUE(sweep);
    const std::string s = "HUXSweepSketch.1";
    // These three settings have fixed values and are written before the first input, also when the
    // list is empty.
    Lines expected = {Start("HUXSweepSketch"), On("VYKIHUXSweepSketch::SetMode", s, "2"),
                      On("VYKIHUXSweepSketch::SetBehaviour", s, "730"),
                      On("VYKIHUXSweepSketch::SetBehaviourValue", s, "1")};
    // With no input nothing is added to the attribute, which then reads as unset and not as an
    // empty list.
    Lines sketches = {"(unset)"};
    if (count) {
      // Positions start at 1, not 0: the input at index 0 goes to position 1 and the last of three
      // to position 3.
      expected = expected + Lines{On("VYKIHUXSweepSketch::SetSketch", s, "HUXZeroDim.1, 1"),
                                  On("VYKIHUXSweepSketch::SetSketch", s, "HUXZeroDim.2, 2"),
                                  On("VYKIHUXSweepSketch::SetSketch", s, "HUXMonoDim.1, 3")};
      sketches = {"HUXZeroDim.1", "HUXZeroDim.2", "HUXMonoDim.1"};
    }
    // The configuration closes the sequence, once all the inputs are in.
    EXPECT_EQ(CreatorSteps(journal), expected + Lines{Configure(s)});
    EXPECT_EQ(HeldBy(sweep, "ListSketches"), sketches);
    EXPECT_EQ(HeldBy(sweep, "Mode"), Lines{"2"});
    EXPECT_EQ(HeldBy(sweep, "Behaviour"), Lines{"730"});
  }
}

TEST_F(PlainCreators, TheContourTakesItsSurfaceEachWireAndItsLength) {
  // Without wires the base surface and the length are still set and the contour is still
  // configured.
  for (int count : {0, 2}) {
    SCOPED_TRACE(std::to_string(count) + " wires");
    Part part;
    VYKISpecObject_var first = part.factory->CreateMonoDim(), second = part.factory->CreateMonoDim();
    // Its name is what the journal and the attribute show; the value 4.0 does not appear in the
    // checks.
    VYKINukParm_var length = part.Length("Extrapolation", 4.0);
    // Passed to the creator as a list, whose order must be kept in both the AddWire calls and the
    // stored attribute.
    VYKListValVYKISpecObject_var wires;
    if (count) {
      wires.Append(first);
      wires.Append(second);
    }
    vyktest::Journal journal;
    VYKIHUXContour_var contour = part.privateFactory->CreateContour(part.support, wires, length);
    ASSERT_TRUE(contour);
    const std::string c = "HUXContour.1";
    Lines expected = {Start("HUXContour"), On("VYKIHUXContour::SetBaseSurface", c, "HUXBiDim.1")};
    if (count)
      expected = expected + Lines{On("VYKIHUXContour::AddWire", c, "HUXMonoDim.1"),
                                  On("VYKIHUXContour::AddWire", c, "HUXMonoDim.2")};
    EXPECT_EQ(CreatorSteps(journal),
              (expected + Lines{On("VYKIHUXContour::SetExtrapolLength", c, "Extrapolation"), Configure(c)}));
    // The parentheses around the conditional are needed: the commas between the braces would
    // otherwise split it into several macro arguments.
    EXPECT_EQ(HeldBy(contour, "Wires"), (count ? Lines{"HUXMonoDim.1", "HUXMonoDim.2"} : Lines{"(unset)"}));
    EXPECT_EQ(HeldBy(contour, "BaseSurface"), Lines{"HUXBiDim.1"});
    EXPECT_EQ(HeldBy(contour, "ExtrapolLength"), Lines{"Extrapolation"});
    // The contour is configured but not marked, so configuring a feature leaves its datum
    // information alone.
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(contour), -1);
  }
}

TEST_F(PlainCreators, ThePositioningTransformationIsConfiguredThenGivenItsOption) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXPositionTransfo_var transfo = part.privateFactory->CreatePositionTransfo(5);
  ASSERT_TRUE(transfo);
  const std::string t = "HUXPositionTransfo.1";
  // The option comes after the configuration here, the reverse of the silhouette. The result is
  // used without a test at that point, which is why a missing one raises an error.
  EXPECT_EQ(CreatorSteps(journal),
            (Lines{Start("HUXPositionTransfo"), Configure(t), On("VYKIHUXPositionTransfo::SetIntegerOption", t, "5")}));
  EXPECT_EQ(HeldBy(transfo, "Mode"), Lines{"5"});
}

// The feature is made, but the handle of its own kind is empty, and setting the option through it
// raises the null-pointer error.
TEST_F(PlainCreators, ThePositioningTransformationRaisesWhenItDoesNotAnswerItsKind) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXPositionTransfo", "VYKIHUXPositionTransfo");
  VYKError* err = vyktest::CatchPlatformError([&] { part.privateFactory->CreatePositionTransfo(5); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  err->Flush();
  // Looked up by name, since the call ended in an error and returned no handle.
  VYKISpecObject_var left = part.Feature("HUXPositionTransfo.1");
  ASSERT_TRUE(left) << "the feature stays in the container";
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(left)->GetConfigurationCount(), 1) << "configured first";
}

TEST_F(PlainCreators, TheTweakFaceIsConfiguredMarkedAndGivenOptionFour) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXTweakFace_var face;
  EXPECT_EQ(part.privateFactory->CreateTweakFace(face), S_OK);
  ASSERT_TRUE(face);
  const std::string f = "HUXTweakFace.1";
  // The option 4 is a fixed value chosen by the creator, not an argument, and is set after the
  // datum mark.
  EXPECT_EQ(CreatorSteps(journal), (Lines{Start("HUXTweakFace"), Configure(f), NotDatum(f),
                                          On("VYKIHUXTweakFace::SetIntegerOption", f, "4")}));
  EXPECT_EQ(HeldBy(face, "Mode"), Lines{"4"});
}

// The tool axis is a new direction of the public factory along z on no element; without a
// public factory there is none, and the tool path is still set up.
TEST_F(PlainCreators, TheToolPathTakesItsAxisFromThePublicFactoryWhenThereIsOne) {
  for (bool withPublicFactory : {true, false}) {
    SCOPED_TRACE(withPublicFactory ? "with the public factory" : "without the public factory");
    Part part;
    vyktest::FaultPlan plan;
    // Refused on the container once the part holds its own factory handle, so the part's features
    // are already made and just the tool path's request for it fails.
    if (!withPublicFactory) plan.Refuse(part.cont, "VYKIHUXFactory");
    vyktest::Journal journal;
    VYKIHUXToolPath_var path;
    EXPECT_EQ(part.privateFactory->CreateToolPath(path), S_OK);
    ASSERT_TRUE(path);
    // The direction is number 2 because the part has already made HUXDirection.1 for the
    // silhouette.
    const std::string t = "HUXToolPath.1", d = "HUXDirection.2";
    // Stays empty without the public factory, so the expected steps then go straight from the
    // datum mark to the boolean option.
    Lines axis;
    if (withPublicFactory)
      axis = DirectionStart() + Lines{On("VYKIHUXDirection::SetComponents", d, "0, 0, 1"),
                                      On("VYKIHUXDirection::SetElement", d, "(null)"),
                                      TempoMode(d),
                                      Configure(d),
                                      NotDatum(d),
                                      On("VYKIHUXToolPath::SetToolAxisDirection", t, d)};
    // The path is configured and marked before its axis is made, and the boolean option is written
    // last in both rounds. The direction has to be complete before it is set on the path.
    EXPECT_EQ(CreatorSteps(journal), factory_test::Concat({{Start("HUXToolPath"), Configure(t), NotDatum(t)},
                                                           axis,
                                                           {On("VYKIHUXToolPath::SetBooleanOption", t, "1")}}));
    EXPECT_EQ(HeldBy(path, "ToolAxisDirection"), (withPublicFactory ? Lines{d} : Lines{"(unset)"}));
  }
}

TEST_F(PlainCreators, TheMultipleExtractionIsMadeByThePublicFactoryThenGivenItsOptions) {
  Part part;
  vyktest::Journal journal;
  VYKISpecObject_var extract = part.privateFactory->CreateMultiExtractPrivate(part.element);
  ASSERT_TRUE(extract);
  const std::string e = "HUXMultiExtract.1";
  // The first four steps are the public creator's, with the activation ahead of the configuration.
  // The two options follow through the private interface, both with the value 1.
  EXPECT_EQ(CreatorSteps(journal), (Lines{Start("HUXMultiExtract"), Activate(e), NotDatum(e), Configure(e),
                                          On("VYKIHUXExtractMultiPrivate::SetBooleanOption", e, "1"),
                                          On("VYKIHUXExtractMultiPrivate::SetIntegerOption", e, "1")}));
}

// The multiple extraction has no other way to be made, so not even a start-up is tried. The tool
// path, by contrast, does without the public factory and is still set up.
TEST_F(PlainCreators, WithoutThePublicFactoryNoMultipleExtractionIsMade) {
  Part part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXFactory");
  vyktest::Journal journal;
  EXPECT_FALSE(part.privateFactory->CreateMultiExtractPrivate(nullptr));
  EXPECT_TRUE(CreatorSteps(journal).empty());
}

// The private interface is optional: without it the extraction is still handed out, complete but
// for the two options.
TEST_F(PlainCreators, AMultipleExtractionWithoutItsPrivateSideHasNoOptions) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXMultiExtract", "VYKIHUXExtractMultiPrivate");
  vyktest::Journal journal;
  EXPECT_TRUE(part.privateFactory->CreateMultiExtractPrivate(nullptr));
  EXPECT_TRUE(journal.Lines("VYKIHUXExtractMultiPrivate::").empty());
}

// ===== The public factory's multiple extraction.

TEST_F(PlainCreators, ThePublicMultipleExtractionIsActivatedMarkedAndConfigured) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXExtractMulti_var extract = part.factory->CreateExtractMulti(part.element);
  ASSERT_TRUE(extract);
  const std::string e = "HUXMultiExtract.1";
  // The same four steps begin the private creator's sequence, so a change of order here must be
  // made in that test as well.
  EXPECT_EQ(CreatorSteps(journal), (Lines{Start("HUXMultiExtract"), Activate(e), NotDatum(e), Configure(e)}));
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(extract), 0);
}

// When the feature does not answer its kind nothing more is done to it, so it keeps -1 as its
// datum information. The silhouette differs: it is marked even then.
TEST_F(PlainCreators, APublicMultipleExtractionWithoutItsKindIsLeftAsMade) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXMultiExtract", "VYKIHUXExtractMulti");
  vyktest::Journal journal;
  EXPECT_FALSE(part.factory->CreateExtractMulti(nullptr));
  EXPECT_EQ(CreatorSteps(journal), Lines{Start("HUXMultiExtract")});
  VYKISpecObject_var left = part.Feature("HUXMultiExtract.1");
  ASSERT_TRUE(left);
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(left), -1);
}

TEST_F(PlainCreators, WithoutItsStartUpThePublicMultipleExtractionIsEmpty) {
  Part part;
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXMultiExtract");
  vyktest::Journal journal;
  // A null element is enough, since the start-up fails before an input could be used.
  EXPECT_FALSE(part.factory->CreateExtractMulti(nullptr));
  EXPECT_EQ(CreatorSteps(journal), Lines{Start("HUXMultiExtract")});
}

// ===== Platform errors.

// A member with a try block throws every platform error raised in it on, as the same error,
// and lets other exceptions through; nothing is leaked either way.
struct Operation {
  // The text comes from the table's rows, which last until the program ends.
  const char* name;
  std::function<void(Part&)> call;
};

TEST_F(PlainCreators, TheGuardedMembersThrowEveryErrorOn) {
  std::vector<Operation> operations;
  for (const Member& m : Members()) {
    const std::string name = m.name;
    // These four have no try block around at least part of their work, so an error can reach the
    // caller by another path than being thrown on.
    if (name == "CreateExtrapolExtrapolationElements" || name == "CreateDisconnect" ||
        name == "CreateMultiRemoveTopology" || name == "CreateMultiExtractPrivate")
      continue;
    // The creator is copied into the lambda, so the operation does not depend on the loop
    // variable. The Made it returns is dropped at once, which releases the feature's handle.
    operations.push_back({m.name, [create = m.create](Part& p) { create(p); }});
  }
  // Thirty rows less the four left out. A misspelt name in the condition above would leave 27 and
  // stop the test here.
  ASSERT_EQ(operations.size(), 26u);
  // Takes Part as its template argument because the calls use the element, the support and the
  // direction that this Part adds.
  factory_test::ExpectFaultsAtEveryStepReachTheCaller<Part>(operations);
}

}  // namespace
