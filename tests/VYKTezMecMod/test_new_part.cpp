// The set-up of a new part: its reference planes, its absolute axis system and its default 3D
// working support, as the platform and the settings ask; the failures that end it early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../VYKTezFactory/working_support_test_support.h"
#include "VYKIGraphicProperties.h"
#include "VYKIHUXWorkingSupportSet.h"
#include "VYKIMf3DAxisSystemManager.h"
#include "VYKIMmiNewPartApplication.h"
#include "VYKTestingSwitches.h"

namespace {

using Lines = std::vector<std::string>;

Lines SetUpSteps(const vyktest::Journal& journal) {
  Lines steps;
  for (const std::string& line : journal.Lines())
    for (const char* prefix :
         {"VYKGeoFactory::CreatePlane", "VYKIDescendants::AddChild(MechanicalPart",
          "VYKISpecAttrAccess::SetSpecObject(MechanicalPart", "VYKInstantiateComponent",
          "VYKIPrtPart::", "VYKIMf3DAxisSystem", "VYKIGraphicProperties::", "VYKIHUXWorkingSupportSet::"})
      if (line.rfind(prefix, 0) == 0) steps.push_back(line);
  return steps;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines kPlanesMade = {
    "VYKGeoFactory::CreatePlane(VYKGeoFactory; (0, 0, 0), (1, 0, 0), (0, 1, 0))",
    "VYKGeoFactory::CreatePlane(VYKGeoFactory; (0, 0, 0), (0, 1, 0), (0, 0, 1))",
    "VYKGeoFactory::CreatePlane(VYKGeoFactory; (0, 0, 0), (0, 0, 1), (1, 0, 0))",
    "VYKIDescendants::AddChild(MechanicalPart.1; xy-plane, 1)",
    "VYKIDescendants::AddChild(MechanicalPart.1; yz-plane, 2)",
    "VYKIDescendants::AddChild(MechanicalPart.1; zx-plane, 3)",
    "VYKISpecAttrAccess::SetSpecObject(MechanicalPart.1; ReferencePlanes, xy-plane, 0)",
    "VYKISpecAttrAccess::SetSpecObject(MechanicalPart.1; ReferencePlanes, yz-plane, 0)",
    "VYKISpecAttrAccess::SetSpecObject(MechanicalPart.1; ReferencePlanes, zx-plane, 0)",
};
const Lines kSettings = {"VYKInstantiateComponent(; VYKMmuPartInfrastructureSettingCtrl)"};
const Lines kRead = {"VYKIPrtPart::GetReferencePlanes(MechanicalPart.1)"};
// The axis system on planes named (xy, yz, zx).
Lines AxisSystem(const std::string& xy, const std::string& yz, const std::string& zx) {
  return {"VYKIMf3DAxisSystemFactory::CreateAxisSystem(VYKFeatCont)",
          "VYKIMf3DAxisSystem::SetPlane(AxisSystem.1; 1, " + yz + ")",
          "VYKIMf3DAxisSystem::SetPlane(AxisSystem.1; 2, " + zx + ")",
          "VYKIMf3DAxisSystem::SetPlane(AxisSystem.1; 3, " + xy + ")",
          "VYKIGraphicProperties::SetDisplayMode(" + yz + "; 0)",
          "VYKIGraphicProperties::SetDisplayMode(" + zx + "; 0)",
          "VYKIGraphicProperties::SetDisplayMode(" + xy + "; 0)",
          "VYKIMf3DAxisSystemManager::SetAxisSystem(VYKFeatCont; AxisSystem.1)"};
}
const Lines kMadeAxis = AxisSystem("xy-plane", "yz-plane", "zx-plane");
const Lines kPlatformAxis = AxisSystem("HUXPlane.1", "HUXPlane.2", "HUXPlane.3");
// Placeholder for the working support's two lines: its name is known only once it is made.
const Lines kWorkingSupport = {"(working support)"};

struct Case {
  const char* name;
  int platformPlanes;  // NEW_PART_WITH_REFPLANE; the part then holds that many of its own
  int referencePlanes;
  bool axis, support;  // the two settings
  int vykback = 0;
  bool settingsFail = false;  // a negative HRESULT from both queries
  bool noSettings = false;
  bool noDescendants = false;
  HRESULT expected = S_OK;
  Lines steps = {};
  bool axisQueryFails = false;  // a negative HRESULT from that query alone
};

const Case kCases[] = {
    {"planes made, no setting", 0, 0, false, false, 0, false, false, false, S_OK, kPlanesMade + kSettings},
    {"planes made, both settings", 0, 0, true, true, 0, false, false, false, S_OK,
     kPlanesMade + kSettings + kMadeAxis + kWorkingSupport},
    {"planes made, an older version saved", 0, 0, true, true, 1, false, false, false, S_OK, kPlanesMade + kSettings},
    {"planes made, the settings queries failing", 0, 0, true, true, 0, true, false, false, S_OK,
     kPlanesMade + kSettings},
    {"planes made, no settings component", 0, 0, true, true, 0, false, true, false, S_OK, kPlanesMade + kSettings},
    {"planes made, the axis-system query failing alone", 0, 0, true, true, 0, false, false, false, S_OK,
     kPlanesMade + kSettings + kWorkingSupport, true},
    {"platform planes, working support only", 1, 3, false, true, 0, false, false, false, S_OK,
     kSettings + kWorkingSupport},
    {"platform planes, axis system only", 1, 3, true, false, 0, false, false, false, S_OK,
     kSettings + kRead + kPlatformAxis},
    // Two reference planes: the axis system cannot be built and the set-up ends there.
    {"platform planes, two of them", 1, 2, true, true, 0, false, false, false, E_FAIL, kSettings + kRead},
    // Without descendants the three planes stay made, unattached, and nothing else runs.
    {"planes made, no descendants", 0, 0, true, true, 0, false, false, true, E_FAIL,
     Lines(kPlanesMade.begin(), kPlanesMade.begin() + 3)},
};

struct NewPartSetUp : hux_test::AuditedTest {
  const char* LeakNote() const override { return "the settings interface is released on every way out"; }
};

TEST_F(NewPartSetUp, ThePlanesTheAxisSystemAndTheWorkingSupportAsAsked) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    vyktest::StandInSwitches switches;
    ws_test::Part part;
    switches.SetNewPartWithRefPlane(c.platformPlanes);
    switches.SetIsVykback(c.vykback);
    switches.SetSettingsComponentMissing(c.noSettings);
    switches.SetAxisSystemCreation(c.settingsFail || c.axisQueryFails ? E_FAIL : S_OK, c.axis ? 1 : 0);
    switches.SetWorkingSupportCreation(c.settingsFail ? E_FAIL : S_OK, c.support ? 1 : 0);
    VYKISpecAttrAccess_var partAccess(part.part);
    for (int i = 0; i < c.referencePlanes; ++i)
      partAccess->SetSpecObject(hux_test::Key(part.part, "ReferencePlanes"), part.Make("HUXPlane"), 0);
    vyktest::FaultPlan plan;
    if (c.noDescendants) plan.Refuse(part.part, "VYKIDescendants");

    vyktest::Journal journal;
    EXPECT_EQ(VYKIMmiNewPartApplication_var(part.part)->SetUpNewPart(), c.expected);

    VYKIHUXWorkingSupportSet_var set = part.supports->GetWorkingSupportSet(0);
    const bool supportMade = !c.steps.empty() && c.steps.back() == kWorkingSupport.front();
    Lines expected = c.steps;
    if (supportMade) {
      ASSERT_TRUE(set);
      VYKIHUXWorkingSupport_var active = set->GetActiveWorkingSupport();
      ASSERT_TRUE(active) << "the working support is made active";
      EXPECT_EQ(set->ListWorkingSupports().Size(), 1);
      const std::string support = ws_test::Name(active);
      // The set made at the part's fourth place, the references factory reading the planes,
      // then the support added and made active.
      expected.back() = "VYKIDescendants::AddChild(MechanicalPart.1; " + ws_test::Name(set) + ", 4)";
      expected.push_back("VYKIPrtPart::GetReferencePlanes(MechanicalPart.1)");
      expected.push_back("VYKIHUXWorkingSupportSet::AddWorkingSupport(" + ws_test::Name(set) + "; " + support + ", 0)");
      expected.push_back("VYKIHUXWorkingSupportSet::SetActiveWorkingSupport(" + ws_test::Name(set) + "; " + support +
                         ")");
    } else if (set) {
      EXPECT_FALSE(set->GetActiveWorkingSupport());
    }
    EXPECT_EQ(SetUpSteps(journal), expected);

    // The planes: under the part at 1 to 3 and in its reference-plane list, in that order.
    if (c.platformPlanes == 0 && !c.noDescendants) {
      const Lines children = part.Children();
      ASSERT_GE(children.size(), 3u);
      EXPECT_EQ(Lines(children.begin(), children.begin() + 3), (Lines{"xy-plane", "yz-plane", "zx-plane"}));
      EXPECT_EQ(hux_test::Held(part.part, "ReferencePlanes"), (Lines{"xy-plane", "yz-plane", "zx-plane"}));
    }
    if (c.noDescendants) {
      EXPECT_EQ(part.Children(), Lines{});
      for (const char* name : {"xy-plane", "yz-plane", "zx-plane"}) EXPECT_TRUE(part.Feature(name)) << name;
    }
    // The axis system: its planes, its name, the container's current one.
    VYKIMf3DAxisSystem_var axis = VYKIMf3DAxisSystemManager_var(part.cont)->GetAxisSystem();
    const bool axisMade =
        c.expected == S_OK && c.axis && !c.settingsFail && !c.axisQueryFails && !c.noSettings && !c.vykback;
    ASSERT_EQ(!!axis, axisMade);
    if (axisMade) {
      const Lines planes = c.platformPlanes ? Lines{"HUXPlane.2", "HUXPlane.3", "HUXPlane.1"}
                                            : Lines{"yz-plane", "zx-plane", "xy-plane"};
      for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ws_test::Name(axis->GetPlane(i)), planes[i - 1]);
        EXPECT_EQ(VYKIGraphicProperties_var(axis->GetPlane(i))->GetDisplayMode(), 0);
      }
      EXPECT_EQ(VYKISpecObject_var(axis)->GetDisplayName().ToStdString(), "Absolute Axis System");
    }
  }
}

}  // namespace
