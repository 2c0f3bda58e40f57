// The references factory: the default 3D working support on the part's three reference planes,
// its grids' labels and steps from the settings, the five shared step parameters, "NO_MODIFY";
// the bare 3D working support whenever a piece is missing, the settings' arrays freed on every
// way out (the sanitizer's leak check sees any that is not), and errors reaching the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKGlobalFunctions2.h"
#include "VYKHUXReferencesFactoryExt.h"
#include "VYKHUXSettings.h"
#include "VYKIParmAsStored.h"
#include "VYKMetaClass.h"
#include "working_support_test_support.h"

namespace {

using namespace ws_test;

// A part with its reference planes HUXPlane.1 to HUXPlane.<count>.
struct RefPart : Part {
  explicit RefPart(int count = 3) {
    VYKISpecAttrAccess_var access(part);
    VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("ReferencePlanes"));
    for (int i = 0; i < count; ++i) access->SetSpecObject(key, Make("HUXPlane"), 0, 0);
  }
};

// The session's settings and scales are the process's: each test leaves them as it found them.
struct ReferencesFactory : hux_test::AuditedTest {
  void SetUp() override {
    VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DPrimarySpacings(1, 10.0, 20.0, 30.0);
    VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DLabels("X-axis", "Y-axis", "Z-axis");
  }
  void TearDown() override {
    VYKHUXSettings::CloseHUXSettings();
    VYKHUXSettings::OpenHUXSettings();
    VYKGlobalFunctions2::CloseScalesServices();
    VYKGlobalFunctions2::OpenScalesServices();
    hux_test::AuditedTest::TearDown();
  }
};

const char* const kLabels[] = {"X-axis", "Y-axis", "Z-axis"};
const char* const kSteps[] = {"3DWS_XStep", "3DWS_YStep", "3DWS_ZStep"};

TEST(ReferencesFactoryClass, IsRegisteredOnceWithItsMetaclass) {
  ExpectFactoryClass("VYKHUXReferencesFactoryExt", VYKIHUXReferencesFactory::MetaObject(),
                     &CreateBOAVYKIHUXReferencesFactoryVYKHUXReferencesFactoryExt, sizeof(VYKHUXReferencesFactoryExt));
}

// Plane i lies on reference plane i; its grid has the labels (i, i+1) and the steps of axes i
// and i+1 as its first and third steps, "Stepbid1" and "Stepbid2" as its second and fourth;
// grid 3's first direction is (0, 0, 1). Then "NO_MODIFY", an integer attribute of mode 0.
TEST_F(ReferencesFactory, TheDefault3DWorkingSupportLiesOnTheReferencePlanes) {
  RefPart part;
  vyktest::Journal journal;
  VYKIHUX3DFurtiveGrid_var result = part.references->CreateReferences();
  ASSERT_TRUE(result);
  EXPECT_EQ(Name(result), "HUX3DWSupport.2");

  Lines expected = {"VYKIHUXWorkingSupport::SetSupport(HUXWSupport.2; (null))",
                    "VYKIHUXWorkingSupport::SetSupport(HUXWSupport.4; (null))",
                    "VYKIHUXWorkingSupport::SetSupport(HUXWSupport.6; (null))",
                    "VYKIHUXWorkingSupport::SetGridIn(HUX3DWSupport.2; (null))"};
  for (int i = 1; i <= 3; ++i) {
    const int first = i - 1, second = i % 3;
    const std::string grid = "HUXCartGrid." + std::to_string(i);
    expected.push_back("VYKIHUXWorkingSupport::SetSupport(HUXWSupport." + std::to_string(2 * i) + "; HUXPlane." +
                       std::to_string(i) + ")");
    expected.push_back("VYKIHUXCartesianGrid::SetLabels(" + grid + "; 1, " + kLabels[first] + ", " + kLabels[second] +
                       ")");
    if (i == 3) expected.push_back("VYKIHUXDirection::SetComponents(HUXDirection.1; 0, 0, 1)");
    expected.push_back("VYKIHUXCartesianGrid::SetStepParameter1(" + grid + "; " + kSteps[first] + ")");
    expected.push_back("VYKIHUXCartesianGrid::SetStepParameter2(" + grid + "; Stepbid1)");
    expected.push_back("VYKIHUXCartesianGrid::SetStepParameter3(" + grid + "; " + kSteps[second] + ")");
    expected.push_back("VYKIHUXCartesianGrid::SetStepParameter4(" + grid + "; Stepbid2)");
  }
  expected.push_back("VYKISpecObject::AddAttribute(HUX3DWSupport.2; NO_MODIFY, 28, 0)");
  EXPECT_EQ(LinesOf(journal, {"VYKIHUXWorkingSupport::SetSupport", "VYKIHUXWorkingSupport::SetGridIn",
                              "VYKIHUXCartesianGrid::SetLabels", "VYKIHUXCartesianGrid::SetStep",
                              "VYKIHUXDirection::", "VYKISpecObject::AddAttribute"}),
            expected);
  // The spacings are those of the current scale.
  EXPECT_EQ(
      journal.Lines("VYKHUXSettings::GetWorkOnSupport3D"),
      (Lines{"VYKHUXSettings::GetWorkOnSupport3DPrimarySpacings(; 1)", "VYKHUXSettings::GetWorkOnSupport3DLabels()"}));
  EXPECT_TRUE(hux_test::Key(VYKISpecObject_var(result), "NO_MODIFY"));

  // The five parameters, made in their order (the steps of no axis first), are shared by the
  // three grids.
  Lines made;
  for (const vyktest::Call& c : journal.Calls("VYKINukParmFactory::CreateLength")) made.push_back(c.arguments.at(0));
  EXPECT_EQ(made, (Lines{"Stepbid1", "Stepbid2", "3DWS_XStep", "3DWS_YStep", "3DWS_ZStep"}));
  VYKISpecObject_var grids[3];
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    VYKIHUXWorkingSupport_var plane = result->GetPlane(i);
    ASSERT_TRUE(plane);
    EXPECT_EQ(Name(ObjectOf(plane, "Support")), "HUXPlane." + std::to_string(i));
    grids[i - 1] = plane->GetActiveGrid();
    EXPECT_EQ(factory_test::IntegerOf(grids[i - 1], "LabelPosition"), 1);
    EXPECT_EQ(StringOf(grids[i - 1], "LabelFirstDir"), kLabels[i - 1]);
    EXPECT_EQ(StringOf(grids[i - 1], "LabelSecondDir"), kLabels[i % 3]);
    EXPECT_EQ(Name(ObjectOf(grids[i - 1], "Steps", 2)), "Stepbid1");
    EXPECT_EQ(Name(ObjectOf(grids[i - 1], "Steps", 4)), "Stepbid2");
  }
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(kSteps[axis]);
    VYKISpecObject_var step = ObjectOf(grids[axis], "Steps", 1);
    EXPECT_EQ(Name(step), kSteps[axis]);
    EXPECT_EQ(ObjectOf(grids[(axis + 2) % 3], "Steps", 3).Get(), step.Get()) << "one object for both grids";
    EXPECT_DOUBLE_EQ(VYKIParmAsStored_var(step)->ValueStored(), 10.0 * (axis + 1));
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ObjectOf(grids[i], "Steps", 2).Get(), ObjectOf(grids[0], "Steps", 2).Get());
    EXPECT_EQ(ObjectOf(grids[i], "Steps", 4).Get(), ObjectOf(grids[0], "Steps", 4).Get());
  }
  EXPECT_DOUBLE_EQ(VYKIParmAsStored_var(ObjectOf(grids[0], "Steps", 2))->ValueStored(), 0.0);
  EXPECT_DOUBLE_EQ(VYKIParmAsStored_var(ObjectOf(grids[0], "Steps", 4))->ValueStored(), 0.0);
}

TEST_F(ReferencesFactory, TheSpacingsAreThoseOfTheCurrentScale) {
  RefPart part;
  VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DPrimarySpacings(2, 1.0, 2.0, 3.0);
  VYKGlobalFunctions2::GetScalesServices()->SetScale(2);
  VYKIHUX3DFurtiveGrid_var result = part.references->CreateReferences();
  ASSERT_TRUE(result);
  VYKISpecObject_var xStep = ObjectOf(VYKIHUXWorkingSupport_var(result->GetPlane(1))->GetActiveGrid(), "Steps", 1);
  EXPECT_DOUBLE_EQ(VYKIParmAsStored_var(xStep)->ValueStored(), 1.0);
}

TEST_F(ReferencesFactory, EachCallMakesAFurther3DWorkingSupportAndFiveParameters) {
  RefPart part;
  vyktest::Journal journal;
  VYKIHUX3DFurtiveGrid_var first = part.references->CreateReferences();
  VYKIHUX3DFurtiveGrid_var second = part.references->CreateReferences();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(journal.Calls("VYKINukParmFactory::CreateLength").size(), 10u);
}

// Whatever is missing, the result is the 3D working support as the working-support factory
// made it: no parameter, no support, label or step, no "NO_MODIFY". With fewer than three
// reference planes, giving plane i its support would read past the list: the work stops before
// the settings are even read.
struct MissingPiece {
  const char* name;
  int referencePlanes;
  std::function<void(RefPart&, vyktest::FaultPlan&)> arrange;
  bool readsSettings;
};
const MissingPiece kMissingPieces[] = {
    {"no settings", 3, [](RefPart&, vyktest::FaultPlan&) { VYKHUXSettings::CloseHUXSettings(); }, true},
    {"no scale services", 3, [](RefPart&, vyktest::FaultPlan&) { VYKGlobalFunctions2::CloseScalesServices(); }, true},
    {"no spacing array", 3,
     [](RefPart&, vyktest::FaultPlan&) { VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DSpacingsMissing(true); },
     true},
    {"no label array", 3,
     [](RefPart&, vyktest::FaultPlan&) { VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DLabelsMissing(true); },
     true},
    {"no private factory", 3,
     [](RefPart& p, vyktest::FaultPlan& plan) { plan.Refuse(p.cont, "VYKIHUXPrivateFactory"); }, true},
    {"no part container", 3, [](RefPart& p, vyktest::FaultPlan& plan) { plan.Refuse(p.cont, "VYKIPrtContainer"); },
     false},
    {"no reference plane", 0, [](RefPart&, vyktest::FaultPlan&) {}, false},
    {"one reference plane", 1, [](RefPart&, vyktest::FaultPlan&) {}, false},
    {"two reference planes", 2, [](RefPart&, vyktest::FaultPlan&) {}, false},
};

TEST_F(ReferencesFactory, AMissingPieceGivesTheBare3DWorkingSupport) {
  for (const MissingPiece& piece : kMissingPieces) {
    SCOPED_TRACE(piece.name);
    {
      RefPart part(piece.referencePlanes);
      vyktest::FaultPlan plan;
      piece.arrange(part, plan);
      vyktest::Journal journal;
      VYKIHUX3DFurtiveGrid_var result = part.references->CreateReferences();
      ASSERT_TRUE(result);
      EXPECT_EQ(Name(result), "HUX3DWSupport.2");
      EXPECT_TRUE(journal.Calls("VYKINukParmFactory::").empty()) << "no parameter";
      EXPECT_TRUE(journal.Calls("VYKIHUXCartesianGrid::SetLabels").empty());
      EXPECT_TRUE(journal.Calls("VYKIHUXCartesianGrid::SetStep").empty());
      EXPECT_TRUE(journal.Calls("VYKIHUXWorkingSupport::SetGridIn").empty());
      EXPECT_TRUE(journal.Calls("VYKISpecObject::AddAttribute").empty());
      EXPECT_FALSE(hux_test::Key(VYKISpecObject_var(result), "NO_MODIFY"));
      for (int i = 1; i <= 3; ++i) EXPECT_FALSE(ObjectOf(result->GetPlane(i), "Support")) << i;
      EXPECT_EQ(journal.Calls("VYKHUXSettings::GetHUXSettings").empty(), !piece.readsSettings);
    }
    VYKHUXSettings::CloseHUXSettings();
    VYKHUXSettings::OpenHUXSettings();
    VYKHUXSettings::GetHUXSettings()->SetWorkOnSupport3DPrimarySpacings(1, 10.0, 20.0, 30.0);
    VYKGlobalFunctions2::OpenScalesServices();
  }
}

// Kept as it is: a 3D working support without the working-support interface gets no grid
// settings, but the step parameters were made already and are set on no grid.
TEST_F(ReferencesFactory, WithoutTheWorkingSupportInterfaceTheParametersAreSetOnNoGrid) {
  RefPart part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUX3DWSupport", "VYKIHUXWorkingSupport");
  vyktest::Journal journal;
  VYKIHUX3DFurtiveGrid_var result = part.references->CreateReferences();
  ASSERT_TRUE(result);
  EXPECT_EQ(journal.Calls("VYKINukParmFactory::CreateLength").size(), 5u);
  EXPECT_TRUE(journal.Calls("VYKIHUXCartesianGrid::SetStep").empty());
  EXPECT_TRUE(journal.Calls("VYKISpecObject::AddAttribute").empty());
}

TEST_F(ReferencesFactory, WithoutAWorkingSupportFactoryNothingIsMade) {
  RefPart part;
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXWorkingSupportFactory");
  vyktest::Journal journal;
  EXPECT_FALSE(part.references->CreateReferences());
  EXPECT_TRUE(journal.Calls("VYKIKRVFeatureFactory::InstanciateStartUp").empty());
}

// There is no handler: an error of a parameter maker reaches the caller as it was raised. The
// spacing and label arrays, once freed only at the very end of the work (so that an early
// return or such an error leaked them), are owned from receipt and freed here too; the leak
// check reports any that is not.
TEST_F(ReferencesFactory, AnErrorAtTheThirdParameterReachesTheCaller) {
  for (bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign" : "platform error");
    RefPart part;
    vyktest::FaultPlan plan;
    if (foreign) {
      plan.ThrowForeignOnCall("VYKINukParmFactory::CreateLength", 3);
      EXPECT_THROW(part.references->CreateReferences(), std::runtime_error);
      continue;
    }
    plan.RaiseOnCall("VYKINukParmFactory::CreateLength", 3);
    VYKError* err = vyktest::CatchPlatformError([&] { part.references->CreateReferences(); });
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in VYKINukParmFactory::CreateLength (call 3)");
    EXPECT_STRNE(err->GetSourceFile(), "") << "not thrown on by a handler";
    err->Flush();
  }
}

}  // namespace
