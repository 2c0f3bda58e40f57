// The contextual manager and the contextual visualisation: their registrations, the status a
// feature computes from its place under its father, the stored status and the visualisation
// status with the session's switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "VYKIHUXContextualVisu.h"
#include "VYKIMmiContextualManager.h"
#include "VYKTesting.h"
#include "VYKTezHUXContextualManager.h"
#include "VYKTezHUXContextualVisu.h"
#include "tree_test_support.h"

namespace {

using tree_test::Put;
using tree_test::PutInteger;
using tree_test::TreePart;

// The fixture adds no state of its own. Each test below that builds a part derives from it, while
// the registration test builds no part and uses a plain TEST.
struct Contextual : hux_test::AuditedTest {};

TEST(ContextualRegistrations, BothClassesCarryTheirLateTypesInOrder) {
  tree_test::ExpectClasses(2, {
                                  {"VYKTezHUXContextualManager",
                                   VYKTezHUXContextualManager::MetaObject(),
                                   VYKIMmiContextualManager::MetaObject(),
                                   {"HUXGeom", "HUXMultiSel", "HUXPointsRepetition"}},
                                  {"VYKTezHUXContextualVisu",
                                   VYKTezHUXContextualVisu::MetaObject(),
                                   VYKIHUXContextualVisu::MetaObject(),
                                   {"HUXGeom", "PRTSketch"}},
                              });
}

// One case: the fixture builds a father and its children and names the feature asked.
struct StatusCase {
  // Goes into the trace of each case, so that a failure names its row.
  const char* name;
  // Runs on a fresh part and returns the feature whose status is asked, not its father.
  std::function<VYKISpecObject_var(TreePart&)> build;
  int expected;
};

// Positions count from 1 in the order the children are put. With a limit of 2 and three points,
// positions 1 and 2 are expected to give 0 and position 3 gives 1. A position outside 1 to 3
// returns an empty handle.
VYKISpecObject_var ChildOfMultiSel(TreePart& part, int position) {
  VYKISpecObject_var ms = part.Make("HUXMultiSel");
  PutInteger(ms, "ChildLimit", 2);
  VYKISpecObject_var asked;
  for (int i = 1; i <= 3; ++i) {
    VYKISpecObject_var child = part.Make("HUXPoint");
    Put(ms, "Component", child);
    if (i == position) asked = child;
  }
  return asked;
}

// A father of `type` holding the asked feature in "Component" (or `holder`), with `role` naming it.
VYKISpecObject_var Held(TreePart& part, const char* type, const char* holder, const char* role, bool named) {
  // The first plane is returned whatever `named` says; `named` only decides which of the two
  // planes `role` points to. With false the father still has its reference element, but it is the
  // sibling, so the row tells "has a role" apart from "is the role". A null `role` leaves the
  // father without any reference.
  VYKISpecObject_var father = part.Make(type);
  VYKISpecObject_var child = part.Make("HUXPlane");
  VYKISpecObject_var other = part.Make("HUXPlane");
  Put(father, holder, child);
  Put(father, holder, other);
  if (role) Put(father, role, named ? child : other);
  return child;
}

// Each case gets its own part, but the rows are not independent: marking a type as outside the
// root class lasts for the process, so the row that needs TestOutsideFather unmarked has to stay
// ahead of those that mark it.
TEST_F(Contextual, ComputedStatusFollowsThePlaceUnderTheFather) {
  const StatusCase cases[] = {
      {"inverse local named origin of a grid set",
       [](TreePart& part) {
         // The place is the one that gives 1 for a plane in the row "origin of a grid set", in
         // "Subsets" and named by "Origin". The expected 0 therefore comes from the type of the
         // feature.
         VYKISpecObject_var gridSet = part.Make("HUXGridSet");
         VYKISpecObject_var inverse = part.Make("HUXInverseLocal");
         Put(gridSet, "Subsets", inverse);
         Put(gridSet, "Origin", inverse);
         return inverse;
       },
       0},
      {"no father", [](TreePart& part) { return part.Make("HUXPoint"); }, 0},
      {"multi-selection position 1", [](TreePart& part) { return ChildOfMultiSel(part, 1); }, 0},
      {"multi-selection position 2", [](TreePart& part) { return ChildOfMultiSel(part, 2); }, 0},
      {"multi-selection position 3", [](TreePart& part) { return ChildOfMultiSel(part, 3); }, 1},
      {"reference element of a section",
       [](TreePart& part) { return Held(part, "HUXSection", "Component", "SectionPlane", true); }, 1},
      {"other child of a section",
       [](TreePart& part) { return Held(part, "HUXSection", "Component", "SectionPlane", false); }, 0},
      {"cutting plane of a 2D view section",
       [](TreePart& part) { return Held(part, "HUX2DViewSection", "Component", "CuttingPlane", true); }, 1},
      {"other child of a 2D view section",
       [](TreePart& part) { return Held(part, "HUX2DViewSection", "Component", "CuttingPlane", false); }, 0},
      {"origin of a grid set", [](TreePart& part) { return Held(part, "HUXGridSet", "Subsets", "Origin", true); }, 1},
      {"other child of a grid set", [](TreePart& part) { return Held(part, "HUXGridSet", "Subsets", "Origin", false); },
       0},
      {"direction of a grid set",
       [](TreePart& part) {
         // Built by hand because Held makes planes, and this row needs a direction that is both
         // the child and the feature named.
         VYKISpecObject_var gridSet = part.Make("HUXGridSet");
         VYKISpecObject_var direction = part.Make("HUXDirection");
         Put(gridSet, "Subsets", direction);
         Put(gridSet, "Direction", direction);
         return direction;
       },
       1},
      // Before any type is marked outside the root class: the marking holds for the process.
      {"feature list of a root father is not read",
       [](TreePart& part) {
         VYKISpecObject_var father = part.Make("TestOutsideFather");
         VYKISpecObject_var child = part.Make("HUXPoint");
         Put(father, "FtrList", child);
         return child;
       },
       0},
      {"member of a non-root father's feature list",
       [](TreePart& part) {
         // The row makes the mark it depends on, as the next one does, so neither relies on the
         // other having run.
         vyktest::MarkOutsideFeatureRoot("TestOutsideFather");
         VYKISpecObject_var father = part.Make("TestOutsideFather");
         VYKISpecObject_var child = part.Make("HUXPoint");
         // A line goes in first, so the point asked is the second member: being in the list
         // counts, not being its head.
         Put(father, "FtrList", part.Make("HUXLine"));
         Put(father, "FtrList", child);
         return child;
       },
       1},
      {"other child of a non-root father",
       [](TreePart& part) {
         vyktest::MarkOutsideFeatureRoot("TestOutsideFather");
         VYKISpecObject_var father = part.Make("TestOutsideFather");
         VYKISpecObject_var child = part.Make("HUXPoint");
         // Same marked father type as in the row before, but the child sits in another attribute
         // than "FtrList", which brings the status back to 0.
         Put(father, "Other", child);
         return child;
       },
       0},
      {"child of a plain geometric feature",
       [](TreePart& part) { return Held(part, "HUXPoint", "Component", nullptr, true); }, 0},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    TreePart part;
    VYKISpecObject_var feature = c.build(part);
    VYKIMmiContextualManager_var manager(feature);
    ASSERT_TRUE(manager);
    EXPECT_STREQ(manager->IsA(), "VYKTezHUXContextualManager");
    // -5 is no expected status, so an output left unwritten fails the comparison.
    int status = -5;
    EXPECT_EQ(manager->ComputeContextualStatus(&status), S_OK);
    EXPECT_EQ(status, c.expected);
    int stored = -5;
    EXPECT_EQ(manager->GetContextualStatus(&stored), E_FAIL) << "computing stores nothing";
    // The failing read still writes its output: -5 becomes 2.
    EXPECT_EQ(stored, 2);
  }
}

TEST_F(Contextual, StoredStatusIsTwoAndAFailureUntilSet) {
  TreePart part;
  VYKIMmiContextualManager_var manager(part.Make("HUXMultiSel"));
  ASSERT_TRUE(manager);
  int status = -5;
  EXPECT_EQ(manager->GetContextualStatus(&status), E_FAIL);
  EXPECT_EQ(status, 2);
  // 0 is a real stored value, told apart from "never set" by the S_OK of the read that follows.
  EXPECT_EQ(manager->SetContextualStatus(0), S_OK);
  EXPECT_EQ(manager->GetContextualStatus(&status), S_OK);
  EXPECT_EQ(status, 0);
  // No range is applied: 7 is accepted and reads back as 7, though the computed status is 0 or 1
  // in the cases above.
  EXPECT_EQ(manager->SetContextualStatus(7), S_OK);
  EXPECT_EQ(manager->GetContextualStatus(&status), S_OK);
  EXPECT_EQ(status, 7);
}

// One object goes through the three states in turn, and each state is asked without the switch and
// then with it. The calls must keep this order, since "untouched" can only be seen before the
// first activation.
TEST_F(Contextual, VisualisationStatusFollowsActivationAndTheSwitch) {
  struct Row {
    const char* step;
    // True sets WYD_CXT_VISU_OFF in the environment and false removes it.
    bool switchOff;
    int expected;
  };
  // Activated: 1 whatever the switch; deactivated or untouched: 0 with the switch, -1 without.
  const Row untouched[] = {{"untouched", false, -1}, {"untouched", true, 0}};
  const Row activated[] = {{"activated", false, 1}, {"activated", true, 1}};
  const Row deactivated[] = {{"deactivated", false, -1}, {"deactivated", true, 0}};
  TreePart part;
  VYKIHUXContextualVisu_var visu(part.MakeModeler("PRTSketch"));
  ASSERT_TRUE(visu);
  EXPECT_STREQ(visu->IsA(), "VYKTezHUXContextualVisu");
  auto check = [&](const Row(&rows)[2]) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.step) + (row.switchOff ? ", switch on" : ", switch off"));
      // The variable changes between two calls on the same object, so the expected values hold
      // only if the status looks at the environment at each call. An untouched object has to go
      // from -1 to 0 this way.
      if (row.switchOff)
        setenv("WYD_CXT_VISU_OFF", "1", 1);
      else
        unsetenv("WYD_CXT_VISU_OFF");
      // Set again for each row, so that the answer of the previous row cannot pass for this one.
      int status = -5;
      EXPECT_EQ(visu->GetContextualVisuStatus(&status), S_OK);
      EXPECT_EQ(status, row.expected);
    }
  };
  check(untouched);
  EXPECT_EQ(visu->ActivateContextualVisu(), S_OK);
  check(activated);
  EXPECT_EQ(visu->DeactivateContextualVisu(), S_OK);
  check(deactivated);
  // The last row leaves the variable set, and the environment is shared by the whole process, so
  // it is removed for the tests that run later.
  unsetenv("WYD_CXT_VISU_OFF");
}

}  // namespace
