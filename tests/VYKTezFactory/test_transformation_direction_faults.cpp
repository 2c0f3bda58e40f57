// The failure paths of the transformation, direction, extremum, helix, spiral and law creators:
// a start-up that is not there, a feature that refuses its kind, and an error raised at a
// setter or at the algorithm configuration.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VYKHUXKindInterfaces.h"
#include "VYKHUXSettings.h"
#include "VYKIHUXFactory.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"
#include "creator_steps.h"
#include "factory_test_support.h"

namespace {

using factory_test::Lines;
using namespace creator_steps;

struct Part : factory_test::FactoryPart {
  VYKISpecObject_var element = factory->CreateZeroDim();    // HUXZeroDim.1
  VYKISpecObject_var reference = factory->CreateMonoDim();  // HUXMonoDim.1
  VYKIHUXDirection_var direction{VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXDirection", cont)};
  VYKINukParm_var first = Length("First", 1.0), second = Length("Second", 2.0);
  ~Part() { doc->Close(); }
};

// With the inherit-graphic-properties setting on, so that the copy-node step shows where it
// runs.
struct CreatorFaults : hux_test::AuditedTest {
  void SetUp() override { VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(1); }
  void TearDown() override {
    VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(0);
    hux_test::AuditedTest::TearDown();
  }
};

struct Operation {
  const char* name;
  const char* lateType;
  const char* kind;  // the kind interface
  std::function<VYKBaseUnknown_var(Part&)> create;
  // The steps that still run on a feature that refuses its kind, after its start-up; "raises"
  // alone when the operation raises the null-pointer error instead.
  Lines withoutKind;
  const char* setter;  // one of its setters, or "" for the forms without inputs
  bool setterOutsideTryBlock;
};

const Lines kRaises = {"raises"};

const Operation kOperations[] = {
    {"CreateSymmetry",
     "HUXSymmetry",
     "VYKIHUXSymmetry",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSymmetry(p.element, p.reference)); },
     {NotDatum("HUXSymmetry.1")},
     "VYKIHUXSymmetry::SetReference",
     false},
    {"CreateAxisToAxis", "HUXAxisToAxis", "VYKIHUXAxisToAxis",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateAxisToAxis(p.element, p.reference, p.element)); },
     kRaises, "VYKIHUXAxisToAxis::SetTargetAxis", false},
    {"CreateScaling", "HUXScaling", "VYKIHUXScaling",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateScaling(p.element, p.reference, p.first)); },
     Lines{NotDatum("HUXScaling.1")} + Inherit("HUXScaling.1", true), "VYKIHUXScaling::SetRatio", false},
    {"CreateRotate",
     "HUXRotate",
     "VYKIHUXRotate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRotate()); },
     {},
     "",
     false},
    {"CreateRotateAxisAngle",
     "HUXRotate",
     "VYKIHUXRotate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRotateAxisAngle(p.element, p.reference, p.first)); },
     {},
     "VYKIHUXRotate::SetAngle",
     true},
    {"CreateTranslate",
     "HUXTranslate",
     "VYKIHUXTranslate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateTranslate()); },
     {},
     "",
     false},
    {"CreateTranslateDirDist",
     "HUXTranslate",
     "VYKIHUXTranslate",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateTranslateDirDist(p.element, p.direction, p.first)); },
     {},
     "VYKIHUXTranslate::SetDistance",
     true},
    {"CreateAffinity",
     "HUXAffinity",
     "VYKIHUXAffinity",
     [](Part& p) {
       return VYKBaseUnknown_var(
           p.factory->CreateAffinity(p.element, p.reference, p.element, p.reference, p.first, p.second, p.first));
     },
     {},
     "VYKIHUXAffinity::SetRatios",
     false},
    {"CreateDirection",
     "HUXDirection",
     "VYKIHUXDirection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateDirection(p.first, p.second, p.first)); },
     {"VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)",
      TempoMode("HUXDirection.2"), NotDatum("HUXDirection.2")},
     "VYKIHUXDirection::SetRatios",
     false},
    {"CreateDirectionElement",
     "HUXDirection",
     "VYKIHUXDirection",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateDirectionElement(p.element)); },
     {"VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)",
      TempoMode("HUXDirection.2"), NotDatum("HUXDirection.2")},
     "VYKIHUXDirection::SetElement",
     false},
    {"CreateNear",
     "HUXNear",
     "VYKIHUXNear",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateNear(p.reference, p.element)); },
     {NotDatum("HUXNear.1")},
     "VYKIHUXNear::SetReferenceElement",
     false},
    {"CreateExtremum",
     "HUXExtremum",
     "VYKIHUXExtremum",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtremum(p.reference, p.direction, 1)); },
     {Tolerance("HUXExtremum.1"), Configure("HUXExtremum.1"), ConfigureSpecific("HUXExtremum.1"),
      NotDatum("HUXExtremum.1")},
     "VYKIHUXExtremum::SetDirection",
     false},
    {"CreateExtremumPolar",
     "HUXExtremumPolar",
     "VYKIHUXExtremumPolar",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateExtremumPolar(1, p.reference)); },
     {Tolerance("HUXExtremumPolar.1"), NotDatum("HUXExtremumPolar.1"), Configure("HUXExtremumPolar.1")},
     "VYKIHUXExtremumPolar::SetProfile",
     false},
    {"CreateHelix",
     "HUXHelix",
     "VYKIHUXHelix",
     [](Part& p) {
       return VYKBaseUnknown_var(
           p.factory->CreateHelix(p.element, 1, p.reference, p.first, p.second, 0, p.first, p.second, 1));
     },
     {NotDatum("HUXHelix.1"), Configure("HUXHelix.1")},
     "VYKIHUXHelix::SetThirdParm",
     false},
    {"CreateSpiral",
     "HUXSpiral",
     "VYKIHUXSpiral",
     [](Part& p) {
       return VYKBaseUnknown_var(p.factory->CreateSpiral(1, p.element, p.reference, p.element, p.first, 1));
     },
     {NotDatum("HUXSpiral.1"), Configure("HUXSpiral.1")},
     "VYKIHUXSpiral::SetFirstFlag",
     false},
    {"CreateLawDistProj",
     "HUXLawDistProj",
     "VYKIHUXLawDistProj",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLawDistProj(p.reference, p.element, 1)); },
     {NotDatum("HUXLawDistProj.1")},
     "VYKIHUXLawDistProj::SetOption",
     false},
};

// Without its start-up, an operation gives nothing and no error; the axis to axis does not
// test its kind cast and raises the null-pointer error.
TEST_F(CreatorFaults, AMissingStartUpGivesNothingButTheAxisToAxisRaises) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.HideStartUp(op.lateType);
    VYKBaseUnknown_var result;
    VYKError* err = vyktest::CatchPlatformError([&] { result = op.create(part); });
    EXPECT_FALSE(result);
    if (op.withoutKind == kRaises) {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
      err->Flush();
    } else {
      EXPECT_EQ(err, nullptr);
    }
  }
}

// A feature that refuses its kind: no setter runs, the result is empty, and each operation
// still runs its own part of the other steps on the feature, which stays in the container.
TEST_F(CreatorFaults, AFeatureWithoutItsKindGetsOnlyTheOperationsOwnRemainingSteps) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType(op.lateType, op.kind);
    vyktest::Journal journal;
    VYKBaseUnknown_var result;
    VYKError* err = vyktest::CatchPlatformError([&] { result = op.create(part); });
    EXPECT_FALSE(result);
    if (op.withoutKind == kRaises) {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
      err->Flush();
      EXPECT_EQ(CreatorSteps(journal), Lines{Start(op.lateType)}) << "nothing after the instantiation";
    } else {
      EXPECT_EQ(err, nullptr);
      EXPECT_EQ(CreatorSteps(journal), Lines{Start(op.lateType)} + op.withoutKind);
    }
  }
}

// An error raised at a setter or at the algorithm configuration reaches the caller as raised:
// thrown on by the operation's handler (which leaves it without a place of its own), or
// straight from the setters that the rotation and translation with inputs call outside any try
// block. No result comes out and every reference taken on the way is released.
TEST_F(CreatorFaults, AnErrorAtASetterOrAtTheConfigurationReachesTheCaller) {
  for (const Operation& op : kOperations) {
    for (const std::string& operation :
         {std::string(op.setter), std::string("VYKIAlgorithmConfiguration::InitConfiguration")}) {
      if (operation.empty()) continue;
      SCOPED_TRACE(std::string(op.name) + " at " + operation);
      vyktest::LiveObjectAudit local;
      {
        Part part;
        vyktest::FaultPlan plan;
        plan.RaiseOnCall(operation);
        VYKBaseUnknown_var result;
        VYKError* err = vyktest::CatchPlatformError([&] { result = op.create(part); });
        ASSERT_NE(err, nullptr);
        EXPECT_FALSE(result);
        EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
        EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + operation + " (call 1)");
        if (op.setterOutsideTryBlock && operation == op.setter) {
          EXPECT_STRNE(err->GetSourceFile(), "") << "as raised, through no handler";
        } else {
          EXPECT_STREQ(err->GetSourceFile(), "") << "thrown on by a handler";
        }
        err->Flush();
        EXPECT_TRUE(part.Feature(std::string(op.lateType) + (op.lateType == std::string("HUXDirection") ? ".2" : ".1")))
            << "the new feature stays in the container";
      }
      EXPECT_EQ(local.Leaked(), 0);
    }
  }
}

}  // namespace
