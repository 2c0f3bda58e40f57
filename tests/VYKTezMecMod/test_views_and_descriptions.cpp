// The user-feature external view of symbolic group results, the ghost feature of the local
// inverse, the input descriptions, the result behaviour of multi-extracts and the
// visual-properties delegation of boundaries, extracts and multi-extracts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VYKHUXUdfExternalViewSymbolicGroupResult.h"
#include "VYKIInputDescription.h"
#include "VYKIMfResultBehaviour.h"
#include "VYKIMmiGhostFeature.h"
#include "VYKIMmiVisPropertiesDelegation.h"
#include "VYKIUdfExternalView.h"
#include "VYKTezGhostFeatureHUXInverseLocal.h"
#include "VYKTezInputDescription.h"
#include "VYKUdfAttributes.h"
#include "navigation_test_support.h"

namespace {

using navigation_test::NavigationPart;
using tree_test::Put;
using Names = std::vector<std::string>;

struct Views : hux_test::AuditedTest {};

// Needs no part and no audited fixture, since it reads only the classes' registration data.
TEST(ViewRegistrations, TheClassesCarryTheirKindsBasesAndLateTypes) {
  tree_test::ExpectClasses(4, {
                                  {"VYKHUXUdfExternalViewSymbolicGroupResult",
                                   VYKHUXUdfExternalViewSymbolicGroupResult::MetaObject(),
                                   VYKIUdfExternalView::MetaObject(),
                                   {"HUXSymbolicGroupResult"}},
                                  {"VYKTezGhostFeatureHUXInverseLocal",
                                   VYKTezGhostFeatureHUXInverseLocal::MetaObject(),
                                   VYKIMmiGhostFeature::MetaObject(),
                                   {"HUXInverseLocal"}},
                                  {"VYKTezInputDescriptionDefault",
                                   VYKTezInputDescriptionDefault::MetaObject(),
                                   VYKIniInputDescriptionAdaptor::MetaObject(),
                                   {"HUXGeom"}},
                                  {"VYKTezVisPropertiesDelegationBoundary",
                                   VYKTezVisPropertiesDelegationBoundary::MetaObject(),
                                   VYKIMmiVisPropertiesDelegation::MetaObject(),
                                   {"HUXBoundary"}},
                                  {"VYKTezVisPropertiesDelegationExtract",
                                   VYKTezVisPropertiesDelegationExtract::MetaObject(),
                                   VYKIMmiVisPropertiesDelegation::MetaObject(),
                                   {"HUXExtract"}},
                                  {"VYKTezVisPropertiesDelegationMultiExtract",
                                   VYKTezVisPropertiesDelegationMultiExtract::MetaObject(),
                                   VYKIMmiVisPropertiesDelegation::MetaObject(),
                                   {"HUXMultiExtract"}},
                              });
  // Checked in a call of its own because its kind is 2 and not 4; it also derives from
  // VYKBaseUnknown and not from the interface's adapter.
  tree_test::ExpectClasses(2, {{"VYKEMfResultBehaviourVYKTezMecMod",
                                VYKEMfResultBehaviourVYKTezMecMod::MetaObject(),
                                VYKBaseUnknown::MetaObject(),
                                {"HUXMultiExtract"}}});
  // The creation description's 44 late types, in their order, are checked against its row by
  // the registration census; here its kind, base and ends.
  VYKMetaClass* creation = VYKTezInputDescriptionCreation::MetaObject();
  EXPECT_EQ(creation->GetClassKind(), 4);
  EXPECT_EQ(creation->GetBase(), VYKIniInputDescriptionAdaptor::MetaObject());
  const std::vector<std::string> types = creation->GetExtendedTypes();
  // Has to stop the test on a mismatch, since front() and back() below are undefined on an empty
  // list.
  ASSERT_EQ(types.size(), 44u);
  EXPECT_EQ(types.front(), "HUXPoint");
  EXPECT_EQ(types.back(), "HUXSymbolicGroupResult");
}

// ----- External view.

// "feature:attribute" of each entry of a list of parents' attributes.
Names Entries(VYKListValVYKBaseUnknown_var* list) {
  // Takes over the list and deletes it on return, so pass a freshly returned list and do not use
  // it afterwards. A null list gives no entries, just like an empty one; a test that must tell
  // them apart has to look at the pointer itself.
  std::unique_ptr<VYKListValVYKBaseUnknown_var> owned(list);
  Names entries;
  // These lists count from 1, so a list of two is read at 1 and 2. The pointer is tested first
  // because the list may be null.
  for (int i = 1; owned && i <= owned->Size(); ++i) {
    auto* attribute = dynamic_cast<VYKUdfAttributes*>((*owned)[i].Get());
    VYKISpecAttrKey* key = nullptr;
    if (!attribute || FAILED(attribute->GetAttrKey(key))) {
      // An entry that cannot be read keeps its place as "?", so it breaks the comparison instead
      // of vanishing from it.
      entries.push_back("?");
      continue;
    }
    // Takes over the reference GetAttrKey handed out, so the key is released at the end of each
    // turn.
    VYKISpecAttrKey_var held = VYKISpecAttrKey_var::Adopt(key);
    entries.push_back(attribute->GetFeature()->GetName().ToStdString() + ":" + held->GetName());
  }
  return entries;
}

TEST_F(Views, TheExternalViewLeavesOutTheRefsAttributes) {
  NavigationPart part;
  // One result has "Refs" beside other attributes, one has "Refs" alone and one has nothing, which
  // covers a partly filtered, a fully filtered and an empty list.
  VYKISpecObject_var first = part.SymbolicGroupResult(), second = part.SymbolicGroupResult(),
                     bare = part.SymbolicGroupResult();
  // Two objects go under "Refs", yet the adapter's list shows it once, because entries stand for
  // attributes and not for the objects they hold.
  Put(first, "Refs", part.Make("HUXPoint"));
  Put(first, "Refs", part.Make("HUXLine"));
  Put(first, "DefaultSpec", part.Make("HUXPlane"));
  NavigationPart::AddObject(first, "RefsOfOthers", part.Make("HUXCircle"));  // a name that only holds "Refs"
  Put(second, "Refs", part.Make("HUXPoint"));
  VYKIUdfExternalView_var view(first);
  ASSERT_TRUE(view);
  EXPECT_STREQ(view->IsA(), "VYKHUXUdfExternalViewSymbolicGroupResult");
  // The adapter's class is needed for the qualified calls below, which bypass the override and
  // give the unfiltered list to compare with.
  auto* adapter = dynamic_cast<VYKMmrUdfExternalViewAdapter*>(view.Get());
  ASSERT_NE(adapter, nullptr);

  const std::string a = first->GetName().ToStdString(), b = second->GetName().ToStdString();
  EXPECT_EQ(Entries(adapter->VYKMmrUdfExternalViewAdapter::GetParentsAttributes(0)),
            (Names{a + ":Refs", a + ":DefaultSpec", a + ":RefsOfOthers"}))
      << "what the adapter gives";
  EXPECT_EQ(Entries(view->GetParentsAttributes(0)), (Names{a + ":DefaultSpec", a + ":RefsOfOthers"}));

  VYKListValVYKISpecObject_var features;
  features.Append(first);
  features.Append(second);
  // Four entries over two features; the filter below takes out one from each, and the second
  // feature, which has only "Refs", disappears altogether.
  EXPECT_EQ(Entries(adapter->VYKMmrUdfExternalViewAdapter::GetExternalParentsAttributes(&features, 0)),
            (Names{a + ":Refs", a + ":DefaultSpec", a + ":RefsOfOthers", b + ":Refs"}));
  EXPECT_EQ(Entries(view->GetExternalParentsAttributes(&features, 0)), (Names{a + ":DefaultSpec", a + ":RefsOfOthers"}))
      << "both \"Refs\" out, the others in the adapter's order";

  // Held directly instead of going through Entries, which would give the same result for a null
  // list.
  std::unique_ptr<VYKListValVYKBaseUnknown_var> empty(VYKIUdfExternalView_var(bare)->GetParentsAttributes(0));
  ASSERT_TRUE(empty) << "an empty list is handed on as it is";
  EXPECT_EQ(empty->Size(), 0);
}

TEST_F(Views, ThePermissionsAreFixedAndTheRestIsTheAdapters) {
  NavigationPart part;
  VYKIUdfExternalView_var view(part.SymbolicGroupResult());
  ASSERT_TRUE(view);
  // 7 is neither of the answers expected, 0 and 1, and the text starts filled, so a method that
  // leaves either of them unwritten is noticed.
  unsigned char answer = 7;
  VYKUnicodeString text("left over");
  EXPECT_EQ(view->GetPermission1(answer, text), S_OK);
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(text.IsEmpty());
  // Filled again because the first call emptied it; otherwise the second check would pass without
  // the method doing anything.
  text = "left over";
  EXPECT_EQ(view->GetPermission2(answer, text), S_OK);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(text.IsEmpty());
  answer = 7;
  EXPECT_EQ(view->CanBeShared(answer), S_OK);
  EXPECT_EQ(answer, 1) << "the adapter's answer";
}

// ----- Ghost feature.

TEST_F(Views, TheGhostFeatureGivesTheInverseElementWhenItIsAMechanicalFeature) {
  struct Case {
    const char* what;
    const char* element;  // "point", "parameter" or none
    bool inverseLocal;
    HRESULT result;
    // The output holds HUXLine.1 before each call, so "" means the method emptied it and
    // "HUXLine.1" means it never touched it.
    const char* output;  // the output's name afterwards, "" when empty
  };
  const Case cases[] = {
      {"mechanical inverse element", "point", true, S_OK, "HUXPoint.1"},
      {"inverse element that is no mechanical feature", "parameter", true, E_FAIL, ""},
      {"no inverse element", nullptr, true, E_FAIL, ""},
      // Built as a failure: a success here would hand back the caller's old value.
      {"no local inverse, output filled before", "point", false, E_FAIL, "HUXLine.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationPart part;
    VYKISpecObject_var inverse = part.Make("HUXInverseLocal");
    if (c.element)
      Put(inverse, "InverseElem", std::string(c.element) == "point" ? part.Make("HUXPoint") : part.Parameter("P"));
    vyktest::FaultPlan plan;
    // Only this feature's VYKIHUXInverseLocal is refused. The ghost extension itself must still be
    // found, as the assertion below requires.
    if (!c.inverseLocal) plan.Refuse(inverse, "VYKIHUXInverseLocal");
    VYKIMmiGhostFeature_var ghost(inverse);
    ASSERT_TRUE(ghost);
    EXPECT_STREQ(ghost->IsA(), "VYKTezGhostFeatureHUXInverseLocal");
    VYKIMmiMechanicalFeature_var output(part.Make("HUXLine"));
    ASSERT_TRUE(output);
    EXPECT_EQ(ghost->GetReferencedFeature(output), c.result);
    // The name is read through the feature interface, and an emptied output gives a null handle
    // here, which the next line turns into "".
    VYKISpecObject_var named(output);
    EXPECT_EQ(named ? named->GetName().ToStdString() : std::string(), c.output);
  }
}

// ----- Input descriptions, result behaviour, visual-properties delegation.

TEST_F(Views, InputDescriptionsEmptyTheListAndTheCreationOneFails) {
  struct Case {
    const char* type;
    const char* className;
    HRESULT result;
  };
  // The first and last types of the creation description's list stand beside another from it. They
  // fail but still clear their outputs, whereas the default description clears them and succeeds.
  const Case cases[] = {
      {"HUXPoint", "VYKTezInputDescriptionCreation", E_FAIL},
      {"HUXSymbolicGroupResult", "VYKTezInputDescriptionCreation", E_FAIL},
      {"HUXTriDim", "VYKTezInputDescriptionCreation", E_FAIL},
      {"HUXTranslate", "VYKTezInputDescriptionDefault", S_OK},
      {"HUXSplit", "VYKTezInputDescriptionDefault", S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    NavigationPart part;
    VYKISpecObject_var feature =
        std::string(c.type) == "HUXSymbolicGroupResult" ? part.SymbolicGroupResult() : part.Make(c.type);
    VYKIInputDescription_var description(feature);
    ASSERT_TRUE(description);
    EXPECT_STREQ(description->IsA(), c.className);
    VYKListValVYKBaseUnknown_var inputs;
    // With three inputs, a method that removed only the first or the last one would leave some
    // behind and fail the size check.
    for (const char* t : {"HUXLine", "HUXPlane", "HUXCircle"}) inputs.Append(VYKBaseUnknown_var(part.Make(t)));
    EXPECT_EQ(description->ListModifiedInputs(inputs), c.result);
    EXPECT_EQ(inputs.Size(), 0);
    // Starts with a feature so that the empty handle expected below proves it was cleared, even
    // where the call returns E_FAIL.
    VYKBaseUnknown_var principal(part.Make("HUXLine"));
    EXPECT_EQ(description->GetPrincipalInput(principal), c.result);
    EXPECT_FALSE(principal);
    int type = 9;
    EXPECT_EQ(description->GetDescriptionType(type), S_OK);
    EXPECT_EQ(type, 0);
  }
}

TEST_F(Views, TheResultAndDelegationFlagsAreOneTheRestIsTheAdapters) {
  NavigationPart part;
  VYKISpecObject_var multi = part.Make("HUXMultiExtract");
  VYKIMfResultBehaviour_var behaviour(multi);
  ASSERT_TRUE(behaviour);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  ASSERT_NE((dynamic_cast<VYKTie<VYKIMfResultBehaviour, VYKEMfResultBehaviourVYKTezMecMod>*>(behaviour.Get())), nullptr)
      << "a tie serves the result behaviour";
  unsigned char flag = 0;
  EXPECT_EQ(behaviour->GetResultFlag(flag), S_OK);
  EXPECT_EQ(flag, 1);
  VYKUnicodeString key;
  EXPECT_EQ(behaviour->GetKey(key), S_OK);
  EXPECT_EQ(key.ToStdString(), multi->GetName().ToStdString()) << "the adapter's key";
  VYKBaseUnknown_var operated;
  EXPECT_EQ(behaviour->GetOperatedFeature(operated), S_OK);
  // The multi-extract is its own operated feature; the comparison is of the objects, not of their
  // names.
  EXPECT_TRUE(operated == VYKBaseUnknown_var(multi));
  EXPECT_FALSE(VYKIMfResultBehaviour_var(part.Make("HUXExtract"))) << "multi-extracts only";

  for (const char* type : {"HUXBoundary", "HUXExtract", "HUXMultiExtract"}) {
    SCOPED_TRACE(type);
    VYKIMmiVisPropertiesDelegation_var delegation(part.Make(type));
    ASSERT_TRUE(delegation);
    // Adding 3 skips the "HUX" of the type name, so "HUXBoundary" gives "Boundary" and the class
    // VYKTezVisPropertiesDelegationBoundary.
    EXPECT_EQ(std::string(delegation->IsA()), std::string("VYKTezVisPropertiesDelegation") + (type + 3));
    // Reset for each type, since the flag still holds the 1 of the previous call and would hide a
    // method that writes nothing.
    flag = 0;
    EXPECT_EQ(delegation->GetDelegationFlag(flag), S_OK);
    EXPECT_EQ(flag, 1);
    // Both start at 7 because the expected answers are 0 and 1, so neither check can pass on an
    // unwritten value.
    unsigned char breaks = 7, contextual = 7;
    EXPECT_EQ(delegation->BreaksGPContinuity(breaks), S_OK);
    EXPECT_EQ(delegation->CanBeUsedForContextualSelection(contextual), S_OK);
    EXPECT_EQ(breaks, 0) << "the adapter's answer";
    EXPECT_EQ(contextual, 1) << "the adapter's answer";
  }
}

}  // namespace
