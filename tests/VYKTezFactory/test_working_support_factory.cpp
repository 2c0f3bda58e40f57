// The working-support factory: its registration, the 3D working support with its three planes,
// the cartesian grid, a working support on a null support, and the part's sets (working
// supports and masks) found or made at child position 4.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXMaskFactoryExt.h"
#include "VYKHUXWorkingSupportFactoryExt.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKMetaClass.h"
#include "working_support_test_support.h"

namespace {

using namespace ws_test;

struct WorkingSupportFactory : hux_test::AuditedTest {};

const std::vector<std::string> kSteps = {"VYKIKRVFeatureFactory::InstanciateStartUp",
                                         "VYKISpecObject::Instanciate",
                                         "VYKIHUXWorkingSupport::",
                                         "VYKIHUXGrid::",
                                         "VYKIHUXCartesianGrid::",
                                         "VYKIHUX3DFurtiveGrid::",
                                         "VYKIAlgorithmConfiguration::"};

TEST(WorkingSupportFactoryClass, IsRegisteredOnceWithItsMetaclass) {
  ExpectFactoryClass("VYKHUXWorkingSupportFactoryExt", VYKIHUXWorkingSupportFactory::MetaObject(),
                     &CreateBOAVYKIHUXWorkingSupportFactoryVYKHUXWorkingSupportFactoryExt,
                     sizeof(VYKHUXWorkingSupportFactoryExt));
}

TEST_F(WorkingSupportFactory, TheCreatorOpensNoCatalog) {
  hux_test::Document part;
  vyktest::Journal journal;
  VYKIHUXWorkingSupportFactory_var factory(part.cont);
  ASSERT_TRUE(factory);
  EXPECT_TRUE(journal.Calls("VYKICatalogManager::").empty());
  // Without the catalog open in the container there is no start-up to make anything from.
  EXPECT_FALSE(factory->CreateCartesianGrid());
  part.doc->Close();
}

// Four start-ups, each instantiated once more; the second object of each is the one
// configured: the planes are working supports on no support with active grid 2, whose grids
// get options 3 and 2 set to 1 and type 2, and become planes 1, 2, 3 in their order.
TEST_F(WorkingSupportFactory, Create3DWorkingSupportMakesThreePlanesInOrder) {
  Part part;
  vyktest::Journal journal;
  VYKIHUX3DFurtiveGrid_var furtive = part.supports->Create3DWorkingSupport();
  ASSERT_TRUE(furtive);
  EXPECT_EQ(Name(furtive), "HUX3DWSupport.2");

  Lines expected = {StartUpLine("HUX3DWSupport"), InstanciateLine("HUX3DWSupport.1")};
  for (int i = 1; i <= 3; ++i) {
    const std::string first = "HUXWSupport." + std::to_string(2 * i - 1),
                      second = "HUXWSupport." + std::to_string(2 * i);
    const std::string grid = "HUXCartGrid." + std::to_string(i);
    const Lines plane = {StartUpLine("HUXWSupport"),
                         InstanciateLine(first),
                         "VYKIHUXWorkingSupport::SetSupport(" + second + "; (null))",
                         "VYKIHUXWorkingSupport::SetActiveGrid(" + second + "; 2)",
                         "VYKIAlgorithmConfiguration::InitConfiguration(" + second + ")",
                         "VYKIHUXGrid::SetGridOption3(" + grid + "; 1)",
                         "VYKIHUXGrid::SetGridOption2(" + grid + "; 1)",
                         "VYKIHUX3DFurtiveGrid::SetPlane(HUX3DWSupport.2; " + second + ", " + std::to_string(i) + ")",
                         "VYKIHUXCartesianGrid::SetGridType(" + grid + "; 2)"};
    expected.insert(expected.end(), plane.begin(), plane.end());
  }
  EXPECT_EQ(LinesOf(journal, kSteps), expected);
  EXPECT_EQ(journal.Calls("VYKIKRVFeatureFactory::InstanciateStartUp").size(), 4u);

  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    VYKIHUXWorkingSupport_var plane = furtive->GetPlane(i);
    ASSERT_TRUE(plane);
    EXPECT_EQ(Name(plane), "HUXWSupport." + std::to_string(2 * i));
    EXPECT_EQ(FatherOf(plane), "HUX3DWSupport.2");
    EXPECT_FALSE(ObjectOf(plane, "Support"));
    EXPECT_EQ(factory_test::IntegerOf(plane, "ActiveGrid"), 2);
    VYKIHUXGrid_var grid = plane->GetActiveGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(FatherOf(grid), Name(plane));
    EXPECT_EQ(factory_test::IntegerOf(grid, "Type"), 2);
    // The object the start-up gave stays in the container, fatherless and unconfigured.
    VYKISpecObject_var first = part.Feature("HUXWSupport." + std::to_string(2 * i - 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(FatherOf(first), "(none)");
    EXPECT_EQ(VYKIAlgorithmConfiguration_var(first)->GetConfigurationCount(), 0);
    EXPECT_EQ(VYKIAlgorithmConfiguration_var(plane)->GetConfigurationCount(), 1);
  }
  EXPECT_FALSE(furtive->GetPlane(4));
}

// A plane whose working support did not come back is left unset; the loop goes on.
TEST_F(WorkingSupportFactory, APlaneWithoutItsWorkingSupportIsLeftUnset) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXWSupport", "VYKIHUXWorkingSupport");
  VYKIHUX3DFurtiveGrid_var furtive = part.supports->Create3DWorkingSupport();
  ASSERT_TRUE(furtive);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(furtive->GetPlane(i)) << i;
}

TEST_F(WorkingSupportFactory, CreateCartesianGridSetsOptionsOneThreeTwo) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXCartesianGrid_var grid = part.supports->CreateCartesianGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(LinesOf(journal, kSteps),
            (Lines{StartUpLine("HUXCartGrid"), InstanciateLine("HUXCartGrid.1"),
                   "VYKIHUXGrid::SetGridOption1(HUXCartGrid.2; 1)", "VYKIHUXGrid::SetGridOption3(HUXCartGrid.2; 0)",
                   "VYKIHUXGrid::SetGridOption2(HUXCartGrid.2; 0)"}))
      << "no configuration of the grid";
}

TEST_F(WorkingSupportFactory, CreateWorkingSupportPassesTheSupportOnAsItIs) {
  Part part;
  VYKISpecObject_var plane = part.Make("HUXPlane");
  for (bool null : {true, false}) {
    SCOPED_TRACE(null ? "null support" : "a plane");
    vyktest::Journal journal;
    VYKIHUXWorkingSupport_var support = part.supports->CreateWorkingSupport(null ? nullptr : plane, 5);
    ASSERT_TRUE(support);
    const std::string name = Name(support);
    EXPECT_EQ(journal.Lines("VYKIHUXWorkingSupport::"),
              (Lines{"VYKIHUXWorkingSupport::SetSupport(" + name + "; " + (null ? "(null)" : "HUXPlane.1") + ")",
                     "VYKIHUXWorkingSupport::SetActiveGrid(" + name + "; 5)"}));
    EXPECT_EQ(Name(ObjectOf(support, "Support")), null ? "(none)" : "HUXPlane.1");
  }
}

// A start-up error is thrown on, with nothing leaked.
TEST_F(WorkingSupportFactory, AStartUpErrorReachesTheCaller) {
  const std::vector<std::pair<const char*, std::function<void(Part&)>>> operations = {
      {"Create3DWorkingSupport", [](Part& p) { p.supports->Create3DWorkingSupport(); }},
      {"CreateWorkingSupport", [](Part& p) { p.supports->CreateWorkingSupport(nullptr, 2); }},
      {"CreateCartesianGrid", [](Part& p) { p.supports->CreateCartesianGrid(); }},
      {"GetWorkingSupportSet", [](Part& p) { p.supports->GetWorkingSupportSet(1); }},
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(operation.first);
    const auto& call = operation.second;
    Part part;
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKIKRVFeatureFactory::InstanciateStartUp");
    VYKError* err = vyktest::CatchPlatformError([&] { call(part); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    err->Flush();
  }
}

// ===== The part's sets, found or made: one table for the working-support set and the mask set.

struct SetKind {
  const char* name;
  const char* lateType;
  std::function<VYKISpecObject_var(Part&, int)> get;
};
const SetKind kSetKinds[] = {
    {"working-support set", "HUXWSupportSet",
     [](Part& p, int create) { return VYKISpecObject_var(p.supports->GetWorkingSupportSet(create)); }},
    {"mask set", "HUXMaskSet", [](Part& p, int create) { return VYKISpecObject_var(p.masks->GetMaskSet(create)); }},
};

TEST_F(WorkingSupportFactory, ASetIsFoundOrMadeAtChildPositionFour) {
  for (const SetKind& kind : kSetKinds) {
    for (int children : {0, 3}) {
      for (int create : {0, 1}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + std::to_string(children) + " children, flag " +
                     std::to_string(create));
        Part part;
        part.AddChildren(children);
        const Lines before = part.Children();
        vyktest::Journal journal;
        VYKISpecObject_var set = kind.get(part, create);
        if (!create) {
          EXPECT_FALSE(set);
          EXPECT_EQ(part.Children(), before) << "nothing made";
          EXPECT_TRUE(journal.Calls("VYKIRedrawEvent::").empty());
          continue;
        }
        ASSERT_TRUE(set);
        EXPECT_EQ(set->GetType().ToStdString(), kind.lateType);
        Lines after = before;
        after.push_back(Name(set));  // position 4 after three children; the end on a part with none
        EXPECT_EQ(part.Children(), after);
        EXPECT_EQ(FatherOf(set), Name(part.part));
        EXPECT_EQ(journal.Lines("VYKIRedrawEvent::"), Lines{"VYKIRedrawEvent::Redraw(" + Name(part.part) + ")"});

        journal.Clear();
        VYKISpecObject_var again = kind.get(part, 1);
        EXPECT_EQ(again.Get(), set.Get()) << "the same set";
        EXPECT_TRUE(journal.Calls("VYKIRedrawEvent::").empty()) << "no redraw for a set found";
        EXPECT_TRUE(journal.Calls("VYKISpecObject::Instanciate").empty());
        EXPECT_EQ(part.Children(), after);
      }
    }
  }
}

TEST_F(WorkingSupportFactory, OfTwoSetsTheFirstInChildOrderIsGiven) {
  for (const SetKind& kind : kSetKinds) {
    SCOPED_TRACE(kind.name);
    Part part;
    part.AddChildren(2);
    VYKISpecObject_var first = part.Make(kind.lateType), second = part.Make(kind.lateType);
    VYKIDescendants_var(part.part)->AddChild(second, 1);
    VYKIDescendants_var(part.part)->AddChild(first, 3);
    EXPECT_EQ(Name(kind.get(part, 0)), Name(second));
  }
}

// A set inserted where the part has more than three children goes before the fourth.
TEST_F(WorkingSupportFactory, ANewSetGoesBeforeTheFourthChild) {
  Part part;
  part.AddChildren(5);
  VYKISpecObject_var set(part.supports->GetWorkingSupportSet(1));
  ASSERT_TRUE(set);
  EXPECT_EQ(part.Children().at(3), Name(set));
  EXPECT_EQ(part.Children().size(), 6u);
}

// Without the set's start-up nothing is made and the part is not redrawn; without a part
// container or descendants the result is empty whatever the flag.
TEST_F(WorkingSupportFactory, ASetCannotBeMadeWithoutItsStartUpOrItsPart) {
  for (const SetKind& kind : kSetKinds) {
    SCOPED_TRACE(kind.name);
    {
      Part part;
      vyktest::FaultPlan plan;
      plan.HideStartUp(kind.lateType);
      vyktest::Journal journal;
      EXPECT_FALSE(kind.get(part, 1));
      EXPECT_TRUE(part.Children().empty());
      EXPECT_TRUE(journal.Calls("VYKIRedrawEvent::").empty());
    }
    for (const char* refused : {"VYKIPrtContainer", "VYKIDescendants"}) {
      SCOPED_TRACE(refused);
      Part part;
      vyktest::FaultPlan plan;
      if (std::string(refused) == "VYKIPrtContainer")
        plan.Refuse(part.cont, refused);
      else
        plan.Refuse(part.part, refused);
      vyktest::Journal journal;
      EXPECT_FALSE(kind.get(part, 1));
      EXPECT_TRUE(journal.Calls("VYKISpecObject::Instanciate").empty());
    }
  }
}

}  // namespace
