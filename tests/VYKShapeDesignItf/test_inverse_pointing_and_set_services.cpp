// The platform pieces that the reuse of an inverse stands on: the inverse's two pairs of
// setters and its orientation read back, the features that point to a feature
// (VYKISpecAttrAccess::ListPointingObjects), and the feature modeler's set services as a test
// sets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKISpecAttrAccess.h"
#include "VYKMmiImplementServicesAccess.h"
#include "VYKTesting.h"
#include "shape_design_test_part.h"

namespace {

using Lines = std::vector<std::string>;

using Part = shape_design_test::Part;

// The audit starts with the fixture, before the test body runs, and is read in TearDown, after the
// body's locals have been destroyed. A smart pointer held by a local is therefore released by
// then; one kept in a fixture member would still be alive at the check.
struct InversePlatform : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0); }
};

// Reads the stored attribute through the generic access rather than the inverse's own getter, so a
// setter is checked independently of the getter that belongs to it.
int IntegerOf(const VYKISpecObject_var& feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  return access->GetInteger(key, 0);
}
// Gives the name of the feature the attribute holds, or "(null)" when it holds none, so a missing
// link shows up as a readable mismatch.
std::string HeldName(const VYKISpecObject_var& feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey(attribute));
  VYKISpecObject_var held = VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  return held ? held->GetName().ToStdString() : "(null)";
}

TEST_F(InversePlatform, BothPairsOfSettersWriteTheSameAttributesAndTheOrientationReadsBack) {
  Part part;
  VYKISpecObject_var first = part.Make("HUXZeroDim"), second = part.Make("HUXZeroDim");
  VYKIHUXInverse_var inverse(part.Make("HUXInverse"));
  ASSERT_TRUE(inverse);
  EXPECT_EQ(inverse->GetInverseOrientation(), 0) << "0 while unset";
  inverse->SetElement(first);
  inverse->SetOrientation(-1);
  // The generic attribute readers take the feature, so the kind interface is queried back to it.
  VYKISpecObject_var feature(inverse);
  EXPECT_EQ(HeldName(feature, "InverseElem"), "HUXZeroDim.1");
  EXPECT_EQ(inverse->GetInverseOrientation(), -1);
  // The second pair must overwrite what the first wrote: the element goes from HUXZeroDim.1 to
  // HUXZeroDim.2 and the orientation from -1 to 1.
  inverse->SetInverseElem(second);
  inverse->SetInverseOrientation(1);
  EXPECT_EQ(HeldName(feature, "InverseElem"), "HUXZeroDim.2");
  EXPECT_EQ(IntegerOf(feature, "InverseOrientation"), 1);
  // Opened after the setters, so the getter's line is the only one expected.
  vyktest::Journal journal;
  EXPECT_EQ(inverse->GetInverseOrientation(), 1);
  EXPECT_EQ(journal.Lines(), Lines{"VYKIHUXInverse::GetInverseOrientation(HUXInverse.1)"});
}

// The caller owns the returned list, hence the unique_ptr. The list comes back even when nothing
// matches, so an empty result is a size of 0 and not a null pointer.
std::unique_ptr<VYKListValVYKBaseUnknown_var> Pointing(const VYKISpecObject_var& feature, const IID& iid) {
  return std::unique_ptr<VYKListValVYKBaseUnknown_var>(VYKISpecAttrAccess_var(feature)->ListPointingObjects(iid, 0, 0));
}
// The platform list counts from 1, so the loop runs from 1 to Size() inclusive.
Lines Names(const VYKListValVYKBaseUnknown_var& list) {
  Lines names;
  for (int i = 1; i <= list.Size(); ++i) names.push_back(VYKISpecObject_var(list[i])->GetName().ToStdString());
  return names;
}

TEST_F(InversePlatform, ThePointingObjectsAreThoseThatPointToTheFeatureAndAnswerTheInterface) {
  Part part;
  VYKISpecObject_var element = part.Make("HUXZeroDim"), other = part.Make("HUXZeroDim");
  // Names are numbered per type in order of creation: a is HUXInverse.1, elsewhere HUXInverse.2, b
  // HUXInverse.3, and local starts its own series as HUXInverseLocal.1. Reordering these
  // declarators changes the names expected below.
  VYKIHUXInverse_var a(part.Make("HUXInverse")), elsewhere(part.Make("HUXInverse")),
      local(part.Make("HUXInverseLocal")), b(part.Make("HUXInverse"));
  a->SetElement(element);
  elsewhere->SetElement(other);
  local->SetInverseElem(element);
  b->SetElement(element);
  VYKIHUXDirection_var direction(part.Make("HUXDirection"));  // points to it, but is no inverse
  direction->SetElement(element);

  vyktest::Journal journal;
  auto inverses = Pointing(element, IID_VYKIHUXInverse);
  ASSERT_TRUE(inverses);
  // HUXInverse.2 is absent because it points to the other element, and the direction because it
  // does not answer the inverse interface. The local inverse answers both interfaces, so it
  // appears here and in the narrower list below.
  EXPECT_EQ(Names(*inverses), (Lines{"HUXInverse.1", "HUXInverseLocal.1", "HUXInverse.3"})) << "container order";
  EXPECT_EQ(journal.Lines(), Lines{"VYKISpecAttrAccess::ListPointingObjects(HUXZeroDim.1; VYKIHUXInverse, 0, 0)"});
  for (int i = 1; i <= inverses->Size(); ++i) EXPECT_TRUE(VYKIHUXInverse_var((*inverses)[i]));

  auto locals = Pointing(element, IID_VYKIHUXInverseLocal);
  EXPECT_EQ(Names(*locals), Lines{"HUXInverseLocal.1"});
  // Every feature here answers this interface, so the filter drops nothing and the direction joins
  // the list.
  auto features = Pointing(element, IID_VYKISpecObject);
  EXPECT_EQ(Names(*features), (Lines{"HUXInverse.1", "HUXInverseLocal.1", "HUXInverse.3", "HUXDirection.1"}));
  // One inverse does point to this element, but it is not a local one, so the filter leaves
  // nothing.
  auto none = Pointing(other, IID_VYKIHUXInverseLocal);
  ASSERT_TRUE(none) << "a list, empty";
  EXPECT_EQ(none->Size(), 0);
}

TEST_F(InversePlatform, ARefusedInterfaceKeepsAFeatureOffTheList) {
  Part part;
  VYKISpecObject_var element = part.Make("HUXZeroDim");
  VYKIHUXInverse_var inverse(part.Make("HUXInverse"));
  inverse->SetElement(element);
  vyktest::FaultPlan plan;
  // The link to the element stays in place; the refusal alone takes the inverse off the list.
  plan.Refuse(inverse, "VYKIHUXInverse");
  EXPECT_EQ(Pointing(element, IID_VYKIHUXInverse)->Size(), 0);
}

TEST_F(InversePlatform, TheSetServicesAcceptEveryFeatureUnlessATestSaysOtherwise) {
  Part part;
  VYKISpecObject_var accepted = part.Make("HUXInverse"), refused = part.Make("HUXInverse");
  vyktest::SetServicesPlan plan;
  // S_FALSE counts as success for SUCCEEDED, so the checks below compare exact codes to tell it
  // from S_OK.
  plan.Answer(refused, S_FALSE);
  VYKIMmiSetServices* made = nullptr;
  ASSERT_EQ(VYKMmiImplementServicesAccess::CreateMmiSetServices(&made), S_OK);
  VYKIMmiSetServices_var services = VYKIMmiSetServices_var::Adopt(made);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->CheckFeature(VYKBaseUnknown_var(accepted)), S_OK);
  EXPECT_EQ(services->CheckFeature(VYKBaseUnknown_var(refused)), S_FALSE);
  // A later answer replaces the earlier one and reaches services that were created before it.
  plan.Answer(refused, E_FAIL);
  EXPECT_EQ(services->CheckFeature(VYKBaseUnknown_var(VYKIHUXInverse_var(refused))), E_FAIL)
      << "from any interface of the feature";

  plan.FailCreation(E_UNEXPECTED);
  // The pointer still holds the address of the services made above, so the null check that follows
  // proves that a failed creation clears it.
  EXPECT_EQ(VYKMmiImplementServicesAccess::CreateMmiSetServices(&made), E_UNEXPECTED);
  EXPECT_EQ(made, nullptr) << "nothing made";
  // The planned failure is still in force here, yet the null argument is reported instead of
  // E_UNEXPECTED.
  EXPECT_EQ(VYKMmiImplementServicesAccess::CreateMmiSetServices(nullptr), E_INVALIDARG);
}

TEST_F(InversePlatform, TheSetServicesPlanEndsWithItsObject) {
  Part part;
  VYKISpecObject_var feature = part.Make("HUXInverse");
  {
    // Sets both kinds of override in an inner scope. If either outlived the plan, the creation or
    // the check after the block would fail.
    vyktest::SetServicesPlan plan;
    plan.Answer(feature, S_FALSE);
    plan.FailCreation();
  }
  VYKIMmiSetServices* made = nullptr;
  ASSERT_EQ(VYKMmiImplementServicesAccess::CreateMmiSetServices(&made), S_OK);
  VYKIMmiSetServices_var services = VYKIMmiSetServices_var::Adopt(made);
  EXPECT_EQ(services->CheckFeature(VYKBaseUnknown_var(feature)), S_OK);
}

}  // namespace
