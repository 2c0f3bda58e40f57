// The activity restore of geometric features: the subscription to the activity parameter and
// what a change of activity does to the feature's B-Rep children, flags, notifier and activity
// management; subscriptions that end with the feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIMfActivityRestore.h"
#include "VYKIMfBRep.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmEvents.h"
#include "VYKSpecFeatureTree.h"
#include "mecmod_test_support.h"

namespace {

using Lines = std::vector<std::string>;

class BRepChild : public hux_test::Answering<VYKIMfBRep> {
  VYKDeclareClass;
};
VYKImplementClass(BRepChild, 2, VYKBaseUnknown, "TestActivityBRep", "Tests")
VYKFillDictionary g_brepChild(BRepChild::MetaObject(), VYKIMfBRep::MetaObject(), &VYKCreateBOA<BRepChild>);

constexpr const char* kKinds =
    "catalog TestActivityKinds\nuses VYKHybridShape.feat\n"
    "type TestActivityBRep : HUXInternal\nstartup TestActivityBRep\n";

// What a change of activity does, in the order it does it.
Lines ActivitySteps(const vyktest::Journal& journal) {
  Lines steps;
  for (const std::string& line : journal.Lines())
    for (const char* prefix : {"VYKISpecAttrAccess::SetAttrFlag", "VYKISpecObject::SetUpToDate",
                               "VYKIMMNotifier::", "VYKIHUXActivityManagement::"})
      if (line.rfind(prefix, 0) == 0) steps.push_back(line);
  return steps;
}

// A point whose "Activity" holds a parameter, with two B-Rep children and one inner child that is
// not one.
struct ActivityPart : mecmod_test::KindsPart {
  VYKISpecObject_var point = Make("HUXPoint");
  VYKINukParm_var parm;
  ActivityPart() : KindsPart("TestActivityKinds.feat", kKinds) {
    parm = VYKINukParmFactory_var(cont)->CreateReal("Active", 1.0);
    VYKISpecAttrAccess_var access(point);
    access->SetSpecObject(hux_test::Key(point, "Activity"), VYKISpecObject_var(parm), 0);
    for (const char* child : {"TestActivityBRep", "HUXInternal", "TestActivityBRep"})
      access->SetSpecObject(hux_test::Key(point, "Component"), Make(child), 0);
  }
  ~ActivityPart() { doc->Close(); }
  void Restore() { VYKIMfActivityRestore_var(point)->RestoreActivity(); }
};

struct ActivityRestore : hux_test::AuditedTest {};

TEST_F(ActivityRestore, AFeatureWithoutActivityParameterGetsNoSubscription) {
  mecmod_test::KindsPart part("TestActivityKinds.feat", kKinds);
  VYKISpecObject_var point = part.Make("HUXPoint");
  vyktest::Journal journal;
  for (int i = 0; i < 2; ++i) VYKIMfActivityRestore_var(point)->RestoreActivity();
  EXPECT_TRUE(journal.Lines("VYKISpecEvents::AddSubscription").empty());
  EXPECT_TRUE(journal.Lines("VYKCallbackManager::").empty());
  part.doc->Close();
}

TEST_F(ActivityRestore, AChangeOfActivityReachesChildrenFlagsNotifierAndManagement) {
  ActivityPart part;
  {
    vyktest::Journal journal;
    part.Restore();
    EXPECT_EQ(journal.Lines("VYKISpecEvents::AddSubscription"),
              Lines{"VYKISpecEvents::AddSubscription(HUXPoint.1; VYKParmChangeValueNotification, VYKISpecObject)"});
  }
  struct Step {
    const char* name;
    bool deactivate;
    Lines expected;
  };
  const Step steps[] = {
      {"deactivated",
       true,
       {"VYKISpecAttrAccess::SetAttrFlag(HUXPoint.1; Activity, 1)",
        "VYKISpecAttrAccess::SetAttrFlag(HUXPoint.1; Activity2, 1)",
        "VYKISpecObject::SetUpToDate(TestActivityBRep.1; 0)", "VYKISpecObject::SetUpToDate(TestActivityBRep.2; 0)",
        "VYKIMMNotifier::NotifyActivityChange(HUXPoint.1; 1)",
        "VYKIHUXActivityManagement::SetActivity(HUXPoint.1; false)"}},
      // Activated again: the flags are not reset.
      {"activated",
       false,
       {"VYKISpecObject::SetUpToDate(TestActivityBRep.1; 0)", "VYKISpecObject::SetUpToDate(TestActivityBRep.2; 0)",
        "VYKIMMNotifier::NotifyActivityChange(HUXPoint.1; 0)",
        "VYKIHUXActivityManagement::SetActivity(HUXPoint.1; true)"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    VYKIMechanicalProperties_var properties(part.point);
    if (s.deactivate) {
      properties->InActivate();
    } else {
      properties->Activate();
    }
    vyktest::Journal journal;
    part.parm->Valuate(s.deactivate ? 0.0 : 1.0);
    EXPECT_EQ(journal.Lines("VYKCallbackManager::DispatchCallbacks"),
              Lines{"VYKCallbackManager::DispatchCallbacks(Active; VYKParmChangeValueNotification, the manager)"});
    EXPECT_EQ(ActivitySteps(journal), s.expected);
  }
  VYKISpecAttrAccess_var access(part.point);
  EXPECT_EQ(access->GetAttrFlag(hux_test::Key(part.point, "Activity")), 1);
  EXPECT_EQ(access->GetAttrFlag(hux_test::Key(part.point, "Activity2")), 1);
}

// Each restore subscribes once more and none is removed: two restores, two callbacks.
TEST_F(ActivityRestore, EveryRestoreSubscribesAgain) {
  ActivityPart part;
  part.Restore();
  part.Restore();
  vyktest::Journal journal;
  part.parm->Valuate(2.0);
  EXPECT_EQ(journal.Lines("VYKIMMNotifier::NotifyActivityChange"),
            Lines(2, "VYKIMMNotifier::NotifyActivityChange(HUXPoint.1; 0)"));
  EXPECT_EQ(VYKIParmEvents_var(part.parm)->GetCallbackManager()->SubscriptionCount(), 2);
}

// The subscription's client data is the feature itself, without a reference: once the feature
// is destroyed its subscriptions end, and a later change of the parameter calls nothing.
TEST_F(ActivityRestore, AFeatureDestroyedLeavesNoSubscriptionBehind) {
  ActivityPart part;
  part.Restore();
  part.Restore();
  VYKINukParm_var parm = part.parm;
  EXPECT_EQ(VYKSpecRemoveFeature(part.point), S_OK);
  part.point = nullptr;  // the last reference: the point goes
  EXPECT_EQ(VYKIParmEvents_var(parm)->GetCallbackManager()->SubscriptionCount(), 0);
  vyktest::Journal journal;
  EXPECT_EQ(parm->Valuate(0.5), S_OK);
  EXPECT_EQ(ActivitySteps(journal), Lines{});
  EXPECT_EQ(journal.Lines("VYKCallbackManager::DispatchCallbacks").size(), 1u) << "sent to no one";
}

}  // namespace
