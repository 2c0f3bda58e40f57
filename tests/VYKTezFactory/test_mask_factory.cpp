// The mask factory: its registration, the four creators' call sequences (not-datum mark, the
// setters in their order, the mask put into the part's mask set), a failing setter at each
// position (the later ones not called, the mask removed, no set made), and masks left outside
// any set when the set cannot be found or made.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXMaskFactoryExt.h"
#include "VYKMetaClass.h"
#include "working_support_test_support.h"

namespace {

using namespace ws_test;
using factory_test::operator+;

// A part with the inputs the creators pass on: two points and an axis.
struct MaskPart : Part {
  VYKISpecObject_var point1 = Make("HUXPoint"), point2 = Make("HUXPoint");  // HUXPoint.1, HUXPoint.2
  VYKISpecObject_var axis = Make("HUXLine");                                // HUXLine.1
};

struct MaskFactory : hux_test::AuditedTest {};

struct Creator {
  const char* name;
  std::function<VYKIHUXMask_var(MaskPart&)> create;
  // The creator's setter calls, in order, with the arguments journaled.
  std::vector<std::pair<std::string, std::string>> setters;
};
const Creator kCreators[] = {
    {"CreateMaskType1ByValues",
     [](MaskPart& p) { return p.masks->CreateMaskType1ByValues(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, p.axis); },
     {{"SetMaskType", "1"}, {"SetAxis", "HUXLine.1"}, {"SetPosition1", "1, 2, 3"}, {"SetPosition2", "4, 5, 6"}}},
    {"CreateMaskType1ByRefs",
     [](MaskPart& p) { return p.masks->CreateMaskType1ByRefs(p.point1, p.point2, p.axis); },
     {{"SetMaskType", "1"}, {"SetRefPoint1", "HUXPoint.1"}, {"SetRefPoint2", "HUXPoint.2"}, {"SetAxis", "HUXLine.1"}}},
    {"CreateMaskType2ByValues",
     [](MaskPart& p) { return p.masks->CreateMaskType2ByValues(1.0, 2.0, 3.0, 7.0, 8.0, 9.0, p.axis); },
     {{"SetMaskType", "2"}, {"SetAxis", "HUXLine.1"}, {"SetType2Position", "1, 2, 3"}, {"SetSize", "7, 8, 9"}}},
    {"CreateMaskType2ByRef",
     [](MaskPart& p) { return p.masks->CreateMaskType2ByRef(p.point1, 7.0, 8.0, 9.0, p.axis); },
     {{"SetMaskType", "2"}, {"SetType2RefPoint", "HUXPoint.1"}, {"SetAxis", "HUXLine.1"}, {"SetSize", "7, 8, 9"}}},
};

const std::vector<std::string> kSteps = {"VYKIKRVFeatureFactory::InstanciateStartUp",
                                         "VYKISpecObject::Instanciate",
                                         "VYKISurfacicDatumBehavior::",
                                         "VYKIHUXMask::",
                                         "VYKIHUXMaskSet::",
                                         "LifeCycleObject::",
                                         "VYKIDescendants::",
                                         "VYKIRedrawEvent::"};

Lines MadeAndSet(const Creator& c, std::size_t setters) {
  Lines lines = {StartUpLine("HUXMask"), "VYKISurfacicDatumBehavior::UnsetDatum(HUXMask.1)"};
  for (std::size_t i = 0; i < setters; ++i)
    lines.push_back("VYKIHUXMask::" + c.setters[i].first + "(HUXMask.1; " + c.setters[i].second + ")");
  return lines;
}

TEST(MaskFactoryClass, IsRegisteredOnceWithItsMetaclass) {
  ExpectFactoryClass("VYKHUXMaskFactoryExt", VYKIHUXMaskFactory::MetaObject(),
                     &CreateBOAVYKIHUXMaskFactoryVYKHUXMaskFactoryExt, sizeof(VYKHUXMaskFactoryExt));
}

// The new mask is marked not a datum before its settings; the first mask makes the part's
// mask set at child position 4, redraws the part, and goes into the set.
TEST_F(MaskFactory, EachCreatorMarksSetsAndFilesItsMask) {
  for (const Creator& c : kCreators) {
    SCOPED_TRACE(c.name);
    MaskPart part;
    part.AddChildren(3);
    vyktest::Journal journal;
    VYKIHUXMask_var mask = c.create(part);
    ASSERT_TRUE(mask);
    EXPECT_EQ(Name(mask), "HUXMask.1");
    EXPECT_EQ(
        LinesOf(journal, kSteps),
        (MadeAndSet(c, 4) +
         Lines{InstanciateLine("HUXMaskSet"), "VYKIDescendants::AddChild(MechanicalPart.1; HUXMaskSet.1, 4)",
               "VYKIRedrawEvent::Redraw(MechanicalPart.1)", "VYKIHUXMaskSet::AddMask(HUXMaskSet.1; HUXMask.1, 0)"}));
    EXPECT_EQ(FatherOf(mask), "HUXMaskSet.1");
    EXPECT_EQ(factory_test::IntegerOf(mask, "MaskType"), c.setters[0].second == "1" ? 1 : 2);
    EXPECT_EQ(Name(ObjectOf(mask, "Axis")), "HUXLine.1");

    // A second mask goes into the same set, with no redraw.
    journal.Clear();
    VYKIHUXMask_var second = c.create(part);
    ASSERT_TRUE(second);
    EXPECT_EQ(FatherOf(second), "HUXMaskSet.1");
    EXPECT_TRUE(journal.Calls("VYKIRedrawEvent::").empty());
    EXPECT_EQ(part.Children(), (Lines{"HUXPlane.1", "HUXPlane.2", "HUXPlane.3", "HUXMaskSet.1"}));
  }
}

// A setter answering a failure stops the later ones; the mask is removed through its life
// cycle (out of the container) and no mask set is made.
TEST_F(MaskFactory, AFailingSetterRemovesTheMaskAndMakesNoSet) {
  for (const Creator& c : kCreators) {
    for (std::size_t failing = 0; failing < c.setters.size(); ++failing) {
      SCOPED_TRACE(std::string(c.name) + " failing at " + c.setters[failing].first);
      MaskPart part;
      vyktest::FaultPlan plan;
      plan.FailOnCall("VYKIHUXMask::" + c.setters[failing].first, 1, E_FAIL);
      vyktest::Journal journal;
      EXPECT_FALSE(c.create(part));
      EXPECT_EQ(LinesOf(journal, kSteps),
                (MadeAndSet(c, failing + 1) + Lines{"LifeCycleObject::remove(HUXMask.1; 0)"}));
      EXPECT_FALSE(part.Feature("HUXMask.1")) << "out of the container";
      EXPECT_TRUE(part.Children().empty());
      EXPECT_FALSE(part.masks->GetMaskSet(0));
    }
  }
}

// A mask that has no life cycle cannot be removed: it stays in the container, and the result
// is empty all the same.
TEST_F(MaskFactory, AFailedMaskWithoutALifeCycleStaysButIsNotGiven) {
  MaskPart part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXMask", "LifeCycleObject");
  plan.FailOnCall("VYKIHUXMask::SetAxis", 1);
  EXPECT_FALSE(kCreators[0].create(part));
  EXPECT_TRUE(part.Feature("HUXMask.1"));
  EXPECT_TRUE(part.Children().empty()) << "no set made";
}

// When the mask set cannot be found or made, a mask that took its settings comes back all the
// same, outside any set.
TEST_F(MaskFactory, WithoutPartOrSetStartUpTheMaskIsOutsideAnySet) {
  const std::vector<std::pair<const char*, std::function<void(MaskPart&, vyktest::FaultPlan&)>>> cases = {
      {"no part container", [](MaskPart& p, vyktest::FaultPlan& plan) { plan.Refuse(p.cont, "VYKIPrtContainer"); }},
      {"no set start-up", [](MaskPart&, vyktest::FaultPlan& plan) { plan.HideStartUp("HUXMaskSet"); }},
  };
  for (const auto& [name, arrange] : cases) {
    for (const Creator& c : kCreators) {
      SCOPED_TRACE(std::string(name) + ", " + c.name);
      MaskPart part;
      vyktest::FaultPlan plan;
      arrange(part, plan);
      vyktest::Journal journal;
      VYKIHUXMask_var mask = c.create(part);
      ASSERT_TRUE(mask);
      EXPECT_EQ(FatherOf(mask), "(none)");
      EXPECT_EQ(LinesOf(journal, kSteps), MadeAndSet(c, 4));
    }
  }
}

// A new feature that does not answer the mask interface gets no settings and is not removed;
// the result is empty.
TEST_F(MaskFactory, AFeatureWithoutTheMaskInterfaceIsNeitherSetNorRemoved) {
  MaskPart part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXMask", "VYKIHUXMask");
  vyktest::Journal journal;
  EXPECT_FALSE(part.masks->CreateMaskType1ByValues(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, part.axis));
  EXPECT_TRUE(journal.Calls("VYKIHUXMask::").empty());
  EXPECT_TRUE(journal.Calls("LifeCycleObject::").empty());
  EXPECT_TRUE(part.Feature("HUXMask.1"));
}

// Start-up errors are thrown on; the mask made before an error in the set's making stays.
TEST_F(MaskFactory, AStartUpErrorReachesTheCaller) {
  for (const char* operation : {"VYKIKRVFeatureFactory::InstanciateStartUp", "VYKISpecObject::Instanciate"}) {
    SCOPED_TRACE(operation);
    MaskPart part;
    vyktest::FaultPlan plan;
    plan.RaiseOnCall(operation);
    VYKError* err = vyktest::CatchPlatformError([&] { kCreators[0].create(part); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    err->Flush();
    EXPECT_EQ(!!part.Feature("HUXMask.1"), std::string(operation) == "VYKISpecObject::Instanciate");
  }
}

}  // namespace
