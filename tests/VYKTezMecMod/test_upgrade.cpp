// The upgrade of older data: each repair under its level and kind, the configurations, the
// connect services, the deactivated-feature warning, and a failing call that leaks nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIHUXApproxManager.h"
#include "VYKIHUXConnect.h"
#include "VYKIHUXFeatureType.h"
#include "VYKIHUXSplit.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIQIBBlendCorner.h"
#include "VYKIShapeFeatureBody.h"
#include "VYKIUpgrade.h"
#include "VYKMfAlgoConfigServices.h"
#include "VYKShapeTopoModifs.h"
#include "VYKTezConnectServices.h"
#include "mecmod_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// Gives the test type TestBodyTranslate a VYKIShapeFeatureBody without adding anything to the base
// class. The upgrade only has to find the interface, and the table's "a transformation with a
// body" row then expects field 16 to be 2.
class BodyTranslation : public VYKEShapeFeatureBody {
  VYKDeclareClass;
};
// The type string has to match a type declared in kKinds, because that name ties the extension to
// the features made from it.
VYKImplementClass(BodyTranslation, 2, VYKBaseUnknown, "TestBodyTranslate", "Tests")
VYKFillDictionary g_bodyTranslation(BodyTranslation::MetaObject(), VYKIShapeFeatureBody::MetaObject(),
                                    &VYKCreateBOA<BodyTranslation>);

// A point that keeps an approximation: the feature its "HUXApproximation" holds.
class KeptApproximation : public hux_test::Answering<VYKIHUXApproxManager> {
  VYKDeclareClass;

 public:
  // S_OK is returned whatever the attribute holds, so a caller has to look at the feature it gets
  // back and not only at the result.
  HRESULT GetApproximation(VYKISpecObject_var& approximation) override {
    approximation = hux_test::HeldObject(VYKISpecObject_var(GetImpl()), "HUXApproximation");
    return S_OK;
  }
};
VYKImplementClass(KeptApproximation, 2, VYKBaseUnknown, "TestApproximatedPoint", "Tests")
VYKFillDictionary g_keptApproximation(KeptApproximation::MetaObject(), VYKIHUXApproxManager::MetaObject(),
                                      &VYKCreateBOA<KeptApproximation>);

// Both extensions sit on derived types, so the plain HUXTranslate and HUXPoint features of the
// other tests do not get a body or an approximation. Each type also needs its startup line.
constexpr const char* kKinds =
    "catalog TestUpgradeKinds\nuses VYKHybridShape.feat\n"
    "type TestBodyTranslate : HUXTranslate\ntype TestApproximatedPoint : HUXPoint\n"
    "startup TestBodyTranslate\nstartup TestApproximatedPoint\n";

// A part that knows the two test types. Expected journal lines carry names such as "HUXSplit.1",
// so each table row builds its own part and the numbering begins again at 1.
struct UpgradePart : mecmod_test::KindsPart {
  UpgradePart() : KindsPart("TestUpgradeKinds.feat", kKinds) {}
  ~UpgradePart() { doc->Close(); }
};

// Gives the feature a configuration that records one modification at one level. Repairs compare
// that level with their limit, so a row picks the side of the limit it wants here.
void Configure(const VYKISpecObject_var& feature, const VYKSoftwareModification& modification, int level) {
  auto* configuration = new VYKSoftwareConfiguration;
  configuration->SetModificationLevel(modification, level);
  VYKMfAlgoConfigServices::SetConfiguration(feature, configuration);
  // The reference that came with new is given back once the configuration has been handed over.
  // The pointer is not to be used after this.
  configuration->Release();
}

// Writes the attribute itself and not through the feature's own interface, which lets a row put in
// a raw old value such as an Orientation2 of 1.
void SetInt(const VYKISpecObject_var& feature, const char* attribute, int value) {
  VYKISpecAttrAccess_var(feature)->SetInteger(hux_test::Key(feature, attribute), value, 0);
}
void SetObject(const VYKISpecObject_var& feature, const char* attribute, const VYKISpecObject_var& value) {
  VYKISpecAttrAccess_var(feature)->SetSpecObject(hux_test::Key(feature, attribute), value, 0);
}

// Phase 2 is the default because it is the phase that upgrades; OnlyPhaseTwoUpgrades passes 1 and
// 3 to see them do nothing.
void Upgrade(const VYKISpecObject_var& feature, int phase = 2) {
  VYKMmUpgradeContext context(phase);
  VYKIUpgrade_var(feature)->Upgrade(&context);
}

// Keeps, in journal order, the lines that begin with one of the prefixes, so the tests can compare
// whole lists while other platform calls go on around them. A new repair call stays invisible to
// these tests until its prefix is added. The loop does not stop at a match, so no prefix may be
// the beginning of another, or a line would be kept twice.
Lines UpgradeSteps(const vyktest::Journal& journal) {
  Lines steps;
  for (const std::string& line : journal.Lines())
    for (const char* prefix : {"VYKMmUpgradeAdapter::", "VYKTezUtilitiesServices::", "VYKIDimVisualization::",
                               "VYKIModelEvents::", "VYKIAlgorithmConfiguration::", "VYKIHUXSplit::SetSplitFlag",
                               "VYKIQIBBlendCorner::", "VYKIHUXConnect::SetOrientation2",
                               "VYKIHUX2DViewThickness::", "DisplayWarning", "VYKISpecObject::SetUpToDate"})
      if (line.rfind(prefix, 0) == 0) steps.push_back(line);
  return steps;
}

// The steps every upgraded feature ends with: its target's components, its configuration, the
// dimension display.
Lines Ending(const std::string& feature, const std::string& target) {
  // The configuration step names the target and the two display steps name the feature. They
  // differ for a point with inner children, where Ending("HUXPoint.1", "HUXInternal.2") upgrades
  // the configuration of the inner child.
  return {"VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration(" + target + ")",
          "VYKIDimVisualization::SetDimProvider(" + feature + "; provider)",
          "VYKIModelEvents::Dispatch(" + feature + "; VYKMuiRemoveConstraint)"};
}
// Kept apart from Ending because some repairs, such as the orientation of a connect curve, come
// between the component list and the configuration step.
Lines Components(const std::string& target) { return {"VYKTezUtilitiesServices::GetAllComponents(" + target + ")"}; }
// The left list is taken by value and extended, so a chain such as steps + Components(name) +
// Ending(name, name) leaves its operands unchanged.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct UpgradeOfOlderData : hux_test::AuditedTest {};

TEST_F(UpgradeOfOlderData, OnlyPhaseTwoUpgrades) {
  UpgradePart part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  // The phases that do nothing run first on the same point, so the full upgrade at the end also
  // shows that they did not mark it as done.
  for (int phase : {1, 3}) {
    vyktest::Journal journal;
    Upgrade(point, phase);
    EXPECT_EQ(UpgradeSteps(journal), Lines{}) << phase;
  }
  vyktest::Journal journal;
  // A null context is accepted and does nothing. The journal stays open for the real upgrade
  // below, whose exact list would also show any late step from this call.
  VYKIUpgrade_var(point)->Upgrade(nullptr);
  EXPECT_EQ(UpgradeSteps(journal), Lines{});
  Upgrade(point);
  EXPECT_EQ(UpgradeSteps(journal), Components("HUXPoint.1") + Ending("HUXPoint.1", "HUXPoint.1"));
}

// Each row makes one feature, prepares it, upgrades it once, compares the whole list of steps and
// then reads the feature's state. The list shows that the repair ran at its place, and the state
// shows what it left.
TEST_F(UpgradeOfOlderData, EachStepRepairsItsKindBelowItsLevel) {
  struct Case {
    const char* name;
    const char* type;
    // Receives the row's fault plan, which outlives this call, so a refusal set here is still in
    // force during the upgrade and the check.
    std::function<void(UpgradePart&, const VYKISpecObject_var&, vyktest::FaultPlan&)> setUp;
    Lines steps;  // the repair's, before the components and the ending, unless `all` is given
    std::function<void(const VYKISpecObject_var&)> check;
    // Replaces the assembled list for rows whose repair does not come first. Empty means "not
    // given", so a row cannot use it to expect no steps at all.
    Lines all = {};
  };
  // Returns the check as a closure that holds the expected value by copy, since it runs long after
  // this call has returned.
  auto field16 = [](int expected) {
    return [expected](const VYKISpecObject_var& f) {
      EXPECT_EQ(VYKIHUXFeatureType_var(f)->GetVisuGraphField16(), expected);
    };
  };
  auto splitFlag = [](int expected) {
    return [expected](const VYKISpecObject_var& f) {
      // Starts at a value no row expects, so a getter that writes nothing fails the comparison
      // instead of passing by chance.
      int flag = -1;
      VYKIHUXSplit_var(f)->GetSplitFlag(flag);
      EXPECT_EQ(flag, expected);
    };
  };
  auto blendFlag = [](int expected) {
    return [expected](const VYKISpecObject_var& f) {
      int flag = -1;
      VYKIQIBBlendCorner_var(f)->GetBlendCornerFlag(flag);
      EXPECT_EQ(flag, expected);
    };
  };
  auto orientation2 = [](int expected) {
    return [expected](const VYKISpecObject_var& f) {
      // Zero is neither of the two orientations the rows expect, 1 and -1, so an unwritten result
      // shows.
      int orientation = 0;
      EXPECT_EQ(VYKIHUXConnect_var(f)->GetOrientation2(orientation), S_OK);
      EXPECT_EQ(orientation, expected);
    };
  };
  auto cutting = [](const char* cutType) {
    return [cutType](UpgradePart& part, const VYKISpecObject_var& split, vyktest::FaultPlan&) {
      SetObject(split, "ToCut", part.Make(cutType));
    };
  };
  const auto nothing = [](UpgradePart&, const VYKISpecObject_var&, vyktest::FaultPlan&) {};
  const auto unchecked = [](const VYKISpecObject_var&) {};
  // Limits are tested from both sides: a split is repaired at level 9 and left at 10, a blend
  // corner is repaired at 15 and left at 16. A missing configuration is treated differently by
  // kind: the split and the connect curve are repaired, the blend corner is not.
  const Case cases[] = {
      {"a loft without a body",
       "HUXLoft",
       [](UpgradePart&, const VYKISpecObject_var&, vyktest::FaultPlan& plan) {
         // The refusal makes the loft look as if it had no body, and the field becomes 1 where the
         // row with a body gets 2.
         plan.RefuseForType("HUXLoft", "VYKIShapeFeatureBody");
       },
       {},
       field16(1)},
      {"a transformation with a body", "TestBodyTranslate", nothing, {}, field16(2)},
      {"a loft whose field holds 3",
       "HUXLoft",
       [](UpgradePart&, const VYKISpecObject_var& loft, vyktest::FaultPlan&) {
         // A value that is already there survives: 3 stays 3, while the loft of the first row ends
         // with 1.
         VYKIHUXFeatureType_var(loft)->SetVisuGraphField16(3);
       },
       {},
       field16(3)},
      {"a split without configuration cutting a volume",
       "HUXSplit",
       cutting("HUXTriDim"),
       {"VYKIHUXSplit::SetSplitFlag(HUXSplit.1; 1)"},
       splitFlag(1)},
      {"a split at level 9 cutting a volume",
       "HUXSplit",
       [](UpgradePart& part, const VYKISpecObject_var& split, vyktest::FaultPlan&) {
         Configure(split, ModifHUXSplit, 9);
         SetObject(split, "ToCut", part.Make("HUXTriDim"));
       },
       {"VYKIHUXSplit::SetSplitFlag(HUXSplit.1; 1)"},
       splitFlag(1)},
      {"a split at level 10 cutting a volume",
       "HUXSplit",
       [](UpgradePart& part, const VYKISpecObject_var& split, vyktest::FaultPlan&) {
         Configure(split, ModifHUXSplit, 10);
         SetObject(split, "ToCut", part.Make("HUXTriDim"));
       },
       {},
       splitFlag(0)},
      {"a split cutting a surface", "HUXSplit", cutting("HUXBiDim"), {}, splitFlag(0)},
      {"a split whose flag is set",
       "HUXSplit",
       [](UpgradePart& part, const VYKISpecObject_var& split, vyktest::FaultPlan&) {
         SetObject(split, "ToCut", part.Make("HUXTriDim"));
         // Same volume and missing configuration as the first split row, but with the flag already
         // 1 the upgrade must not set it again. This call is not among the compared steps, because
         // the journal opens after the preparation.
         VYKIHUXSplit_var(split)->SetSplitFlag(1);
       },
       {},
       splitFlag(1)},
      {"a blend corner at level 15 with the flag 1",
       "QIBBlendCorner",
       [](UpgradePart&, const VYKISpecObject_var& corner, vyktest::FaultPlan&) {
         Configure(corner, ModifHUXBaseOperator, 15);
         VYKIQIBBlendCorner_var(corner)->SetBlendCornerFlag(1);
       },
       {"VYKIQIBBlendCorner::SetBlendCornerFlag(QIBBlendCorner.1; 0)"},
       blendFlag(0)},
      {"a blend corner at level 16 with the flag 1",
       "QIBBlendCorner",
       [](UpgradePart&, const VYKISpecObject_var& corner, vyktest::FaultPlan&) {
         Configure(corner, ModifHUXBaseOperator, 16);
         VYKIQIBBlendCorner_var(corner)->SetBlendCornerFlag(1);
       },
       {},
       blendFlag(1)},
      {"a blend corner without configuration keeps its flag",
       "QIBBlendCorner",
       [](UpgradePart&, const VYKISpecObject_var& corner, vyktest::FaultPlan&) {
         VYKIQIBBlendCorner_var(corner)->SetBlendCornerFlag(1);
       },
       {},
       blendFlag(1)},
      {"a connect curve without configuration, orientation 1",
       "HUXConnect",
       [](UpgradePart&, const VYKISpecObject_var& connect, vyktest::FaultPlan&) { SetInt(connect, "Orientation2", 1); },
       {},
       orientation2(-1),
       Components("HUXConnect.1") + Lines{"VYKIHUXConnect::SetOrientation2(HUXConnect.1; -1)"} +
           Ending("HUXConnect.1", "HUXConnect.1")},
      {"a connect curve without configuration, orientation -1",
       "HUXConnect",
       [](UpgradePart&, const VYKISpecObject_var& connect, vyktest::FaultPlan&) {
         SetInt(connect, "Orientation2", -1);
       },
       {},
       orientation2(1),
       Components("HUXConnect.1") + Lines{"VYKIHUXConnect::SetOrientation2(HUXConnect.1; 1)"} +
           Ending("HUXConnect.1", "HUXConnect.1")},
      {"a connect curve at level 2",
       "HUXConnect",
       [](UpgradePart&, const VYKISpecObject_var& connect, vyktest::FaultPlan&) {
         // Level 2 is the modification's own level, so the orientation counts as current and 1
         // stays 1. Without a configuration the same value is turned to -1.
         Configure(connect, VYKTezConnectServices::ModifHUXTopStableSpline, 2);
         SetInt(connect, "Orientation2", 1);
       },
       {},
       orientation2(1)},
      {"a connect curve without orientation", "HUXConnect", nothing, {}, unchecked},
      {"a line",
       "HUXLine",
       nothing,
       {},
       unchecked,
       Lines{"VYKIAlgorithmConfiguration::InitConfiguration(HUXLine.1)"} + Components("HUXLine.1") +
           Ending("HUXLine.1", "HUXLine.1")},
      {"an intersection",
       "HUXIntersect",
       nothing,
       {},
       unchecked,
       Components("HUXIntersect.1") + Lines{"VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration(HUXIntersect.1)",
                                            "VYKIAlgorithmConfiguration::InitSpecificConfiguration(HUXIntersect.1)",
                                            "VYKIDimVisualization::SetDimProvider(HUXIntersect.1; provider)",
                                            "VYKIModelEvents::Dispatch(HUXIntersect.1; VYKMuiRemoveConstraint)"}},
      {"a 2D view thickness",
       "HUX2DViewThickness",
       nothing,
       {},
       unchecked,
       Lines{"VYKIDimVisualization::SetDimProvider(HUX2DViewThickness.1; provider)",
             "VYKIModelEvents::Dispatch(HUX2DViewThickness.1; VYKMuiRemoveConstraint)",
             "VYKIHUX2DViewThickness::RefreshThicknesses(HUX2DViewThickness.1)"} +
           Components("HUX2DViewThickness.1") + Ending("HUX2DViewThickness.1", "HUX2DViewThickness.1")},
      // The second inner child whose father is the point is the target; a direction among its
      // components is upgraded and marked, another component only listed.
      {"a point with two inner children",
       "HUXPoint",
       [](UpgradePart& part, const VYKISpecObject_var& point, vyktest::FaultPlan&) {
         VYKISpecObject_var first = part.Make("HUXInternal");
         VYKISpecObject_var second = part.Make("HUXInternal");
         // Both children stay under "Component" in the order of these calls, which makes
         // HUXInternal.2 the second and therefore the target. Swapping the calls would change the
         // expected names.
         VYKISpecAttrAccess_var(point)->SetSpecObject(hux_test::Key(point, "Component"), first, 0);
         VYKISpecAttrAccess_var(point)->SetSpecObject(hux_test::Key(point, "Component"), second, 0);
         VYKISpecAttrAccess_var(second)->SetSpecObject(hux_test::Key(second, "Component"), part.Make("HUXLine"), 0);
         VYKISpecAttrAccess_var(second)->SetSpecObject(hux_test::Key(second, "Component"), part.Make("HUXDirection"),
                                                       0);
       },
       {},
       unchecked,
       Components("HUXInternal.2") +
           Lines{"VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration(HUXDirection.1)",
                 "VYKISpecObject::SetUpToDate(HUXDirection.1; 0)"} +
           Ending("HUXPoint.1", "HUXInternal.2")},
      {"a point kept approximated",
       "TestApproximatedPoint",
       [](UpgradePart& part, const VYKISpecObject_var& point, vyktest::FaultPlan&) {
         // The kept curve gets its configuration upgraded too, after the point's own ending, which
         // is why the row spells out the whole list.
         SetObject(point, "HUXApproximation", part.Make("HUXCurve"));
       },
       {},
       unchecked,
       Components("TestApproximatedPoint.1") + Ending("TestApproximatedPoint.1", "TestApproximatedPoint.1") +
           Lines{"VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration(HUXCurve.1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradePart part;
    vyktest::FaultPlan plan;
    VYKISpecObject_var feature = part.Make(c.type);
    ASSERT_TRUE(feature);
    c.setUp(part, feature, plan);
    const std::string name = feature->GetName().ToStdString();
    // Opened after the preparation, so the setters a row calls to build its old data are not taken
    // for steps of the upgrade.
    vyktest::Journal journal;
    Upgrade(feature);
    // A split that cuts a volume, for example, gives SetSplitFlag, then the components of
    // HUXSplit.1, then its three ending steps. Here feature and target are the same; rows where
    // they differ give the list in full.
    const Lines expected = c.all.empty() ? c.steps + Components(name) + Ending(name, name) : c.all;
    EXPECT_EQ(UpgradeSteps(journal), expected);
    c.check(feature);
  }
}

TEST_F(UpgradeOfOlderData, ADeactivatedFeatureWarnsAtEachUpgradeWithOneLookUpPerProcess) {
  UpgradePart part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var inverse = part.Make("HUXInverse");
  VYKIMechanicalProperties_var(point)->InActivate();
  VYKIMechanicalProperties_var(inverse)->InActivate();
  vyktest::Journal journal;
  // The inverse goes first, while nothing has been looked up in this journal, so the empty list
  // below can only speak for the inverse.
  Upgrade(inverse);
  EXPECT_TRUE(journal.Lines("VYKGetFunctionAddress").empty()) << "an inverse shows no warning";
  Upgrade(point);
  Upgrade(point);
  Upgrade(part.Make("HUXPoint"));  // active: no warning
  // Four upgrades give two warnings, both from the deactivated point. The second one reuses the
  // address found for the first, so the look-up is expected once.
  EXPECT_EQ(journal.Lines("DisplayWarningForUpgradeOfDeactivatedFeature").size(), 2u);
  EXPECT_EQ(journal.Lines("VYKGetFunctionAddress"),
            Lines{"VYKGetFunctionAddress(VYKQadComponents; DisplayWarningForUpgradeOfDeactivatedFeature, , -1, 1, 0)"});
}

TEST_F(UpgradeOfOlderData, TheConnectLevelIsTheFeaturesLevelOfTheStableSpline) {
  EXPECT_STREQ(VYKTezConnectServices::ModifHUXTopStableSpline.GetIdentifier(),
               "{0bfcb929-0d18-4182-a7d2-2042761a9222}");
  EXPECT_EQ(VYKTezConnectServices::ModifHUXTopStableSpline.GetLevel(), 2);
  UpgradePart part;
  // A start value that is neither a level used here nor -1 tells "left alone" from "set to
  // unknown".
  short level = 7;
  EXPECT_EQ(VYKTezConnectServices::GetConnectLevelModif(VYKISpecObject_var(), level), E_FAIL);
  EXPECT_EQ(level, 7) << "untouched for an empty feature";
  VYKISpecObject_var connect = part.Make("HUXConnect");
  // A feature without a configuration also fails, but unlike the empty feature it sets the level
  // to -1, so callers must not rely on their old value after E_FAIL.
  EXPECT_EQ(VYKTezConnectServices::GetConnectLevelModif(connect, level), E_FAIL);
  EXPECT_EQ(level, -1);
  // Level 1 differs from the modification's own level 2, so the answer below must come from the
  // feature's configuration.
  Configure(connect, VYKTezConnectServices::ModifHUXTopStableSpline, 1);
  EXPECT_EQ(VYKTezConnectServices::GetConnectLevelModif(connect, level), S_OK);
  EXPECT_EQ(level, 1);
}

// A platform call that raises reaches the caller, and the configuration and component list the
// upgrade held are released on the way.
TEST_F(UpgradeOfOlderData, ARaisingCallLeavesNothingHeld) {
  struct Case {
    const char* name;
    const char* type;
    const char* failing;
  };
  const Case cases[] = {
      {"the element cut", "HUXSplit", "VYKIHUXSplit::GetToCut"},
      {"a component's upgrade", "HUXPoint", "VYKMmUpgradeAdapter::UpgradeAlgorithmConfiguration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpgradePart part;
    VYKISpecObject_var feature = part.Make(c.type);
    // Level 1 lies below the split's limit of 10, so the upgrade goes on to read the element cut,
    // which is the call made to fail in the first row.
    Configure(feature, ModifHUXSplit, 1);
    // A direction among the components is upgraded itself, so the second row's failure strikes
    // while the component list is in use.
    VYKISpecAttrAccess_var(feature)->SetSpecObject(hux_test::Key(feature, "Component"), part.Make("HUXDirection"), 0);
    Upgrade(feature);  // once in full: the extensions it asks for are made, and live with the feature
    vyktest::LiveObjectAudit audit;
    {
      // The plan lives in this inner block so that it is gone before the audit counts what is
      // still held.
      vyktest::FaultPlan plan;
      plan.RaiseOnCall(c.failing);
      VYKError* error = vyktest::CatchPlatformError([&] { Upgrade(feature); });
      ASSERT_NE(error, nullptr);
      // The very same error object has to arrive, not a copy or a replacement raised on the way.
      EXPECT_EQ(error, vyktest::FaultPlan::LastInjectedError());
      vyktest::TakeMessage(error);
    }
    EXPECT_EQ(audit.Leaked(), 0);
  }
}

}  // namespace
