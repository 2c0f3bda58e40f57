// The two switches the navigation reads once: "PRT_HIDE_PARAMETERS" at load (the draft's
// per-element values) and "WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE" on the first call that needs
// it (the variable offset's parameters). Each test expects what the environment the process
// was started with says; the suite runs once as every test does, without them, and once more
// as its own test entry in a process started with both set. Changing the environment later
// changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "navigation_test_support.h"

namespace {

using navigation_test::Children;
using navigation_test::NavigationPart;
using tree_test::Put;
using tree_test::PutInteger;
using Names = std::vector<std::string>;

bool Defined(const char* name) { return std::getenv(name) != nullptr; }
bool SetToOtherThanZero(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "0") != 0;
}
// Turns the variable the other way for the rest of the process.
void Flip(const char* name) {
  if (Defined(name))
    unsetenv(name);
  else
    setenv(name, "1", 1);
}

struct NavigationSwitches : hux_test::AuditedTest {};

TEST_F(NavigationSwitches, TheEntryStartedWithTheSwitchesHasThem) {
  // The second test entry says so; a plain run has neither.
  const bool expected = Defined("HUX_NAVIGATION_SWITCHES_SET");
  EXPECT_EQ(Defined("PRT_HIDE_PARAMETERS"), expected);
  EXPECT_EQ(SetToOtherThanZero("WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE"), expected);
}

// A defined variable, whatever its value, sets the flag: the platform's look-up answers 0 for it.
TEST_F(NavigationSwitches, TheHideParametersFlagHidesADraftsElementValues) {
  const bool hidden = Defined("PRT_HIDE_PARAMETERS");
  const Names expected = hidden ? Names{"V2"} : Names{"E1", "E2", "V2"};
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    NavigationPart part;
    VYKISpecObject_var draft = part.Draft();
    PutInteger(draft, "ValueMode", 1);
    PutInteger(draft, "ValueCount", 2);
    Put(draft, "Angle", part.Parameter("V1"));
    Put(draft, "Angle2", part.Parameter("V2"));
    for (const char* name : {"E1", "E2"}) {
      VYKISpecObject_var element = part.MakeIn("HUXDraftParam", "VYKHUXDraft.feat");
      Put(element, "Angle", part.Parameter(name));
      Put(draft, "DraftElements", element);
    }
    EXPECT_EQ(Children(draft), expected) << "the flag was set at load";
    Flip("PRT_HIDE_PARAMETERS");
  }
}

TEST_F(NavigationSwitches, TheOffsetSwitchKeepsOnlyOffsetRolesOfTheVariableOffset) {
  const bool hide = SetToOtherThanZero("WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE");
  // "Other" lies outside the offset's parameter list: never touched.
  const Names expected = hide ? Names{"Other", "Offset", "Inner"} : Names{"Other", "Offset", "Inner", "Thick"};
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    NavigationPart part;
    VYKISpecObject_var offset = part.Make("QIBVariableOffset");
    Put(offset, "Component", part.Parameter("Other", true, false, "", "Thickness"));
    Put(offset, "OffsetParameters", part.Parameter("Offset", true, false, "", "Offset##1"));
    Put(offset, "OffsetParameters", part.Parameter("Inner", true, false, "", "Face.Offset##2.Value"));
    Put(offset, "OffsetParameters", part.Parameter("Thick", true, false, "", "Offset#1"));
    Put(offset, "ListOfConstraints", part.Make("HUXPlane"));
    EXPECT_EQ(Children(offset), expected) << "the switch was read on the first call";
    Flip("WYD_VAROFFSET_HIDEOFFSETPARAMSINTREE");
  }
}

}  // namespace
