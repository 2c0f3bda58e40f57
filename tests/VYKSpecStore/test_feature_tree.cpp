// The feature tree of the stand-in: the part's direct children (VYKIDescendants) found by
// interface name and added at a position, the part's reference planes and redraw, and the
// default removal of every feature (LifeCycleObject) that a nearer registration replaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "LifeCycleObject.h"
#include "VYKFillDictionary.h"
#include "VYKIDescendants.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIPrtContainer.h"
#include "VYKIPrtPart.h"
#include "VYKIRedrawEvent.h"
#include "VYKISpecScan.h"
#include "VYKInterfaceLookup.h"
#include "VYKMetaClass.h"
#include "VYKMfLifeCycleObjectAdapter.h"
#include "VYKSpecFeatureTree.h"
#include "VYKTesting.h"

namespace {

using Names = std::vector<std::string>;

// A document with its mechanical part at hand and the catalog open. The part handle is set before
// the constructor body runs and released only after the destructor body has closed the document.
struct Part : hux_test::Document {
  VYKISpecObject_var part = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(cont)->GetPart());
  Part() { VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "VYKIContainer")); }
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* type) {
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, "VYKHybridShape.feat", ""));
  }
  VYKIDescendants_var Descendants() { return VYKIDescendants_var(part); }
  // Gives the names of the direct children that answer the interface, in child order. Platform
  // lists count from 1, so the loop runs from 1 to Size() inclusive.
  Names Children(const char* interfaceName) {
    VYKListValVYKISpecObject_var list;
    Descendants()->GetDirectChildren(interfaceName, list);
    Names names;
    for (int i = 1; i <= list.Size(); ++i) names.push_back(list[i]->GetName().ToStdString());
    return names;
  }
  // Counts the features the container lists, so tests can compare before and after. ListFeatures
  // allocates the list and leaves it to the caller, who must delete it.
  int FeatureCount() {
    VYKListValVYKISpecObject_var* list = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(list);
    const int n = list->Size();
    delete list;
    return n;
  }
};

struct FeatureTree : hux_test::AuditedTest {};

TEST_F(FeatureTree, ChildrenGoAtTheirPositionAndThePartIsTheirFather) {
  Part p;
  VYKISpecObject_var a = p.Make("HUXPlane"), b = p.Make("HUXPlane"), c = p.Make("HUXMaskSet"), d = p.Make("HUXPlane");
  vyktest::Journal journal;
  // The list grows as a; then b, a; then b, a, c; then b, a, d, c. With a, b and d named
  // HUXPlane.1, .2 and .3, the planes read .2, .1, .3.
  p.Descendants()->AddChild(a, 1);
  p.Descendants()->AddChild(b, 1);  // before a
  p.Descendants()->AddChild(c, 9);  // past the end: appended
  p.Descendants()->AddChild(d, 3);  // before c
  EXPECT_EQ(p.Children("VYKIHUXPlane"), (Names{"HUXPlane.2", "HUXPlane.1", "HUXPlane.3"}))
      << "those that answer the interface, in child order";
  EXPECT_EQ(p.Children("VYKIHUXMaskSet"), Names{"HUXMaskSet.1"});
  // An interface name nobody knows gives an empty list, not an error.
  EXPECT_TRUE(p.Children("NoSuchInterface").empty());
  EXPECT_EQ(VYKISpecObject_var::Adopt(c->GetFather()).Get(), p.part.Get());
  // Index 2 is the third recorded call. The journal keeps the position asked for, 9, not the place
  // 3 where the child ended up.
  EXPECT_EQ(journal.Lines("VYKIDescendants::").at(2), "VYKIDescendants::AddChild(MechanicalPart.1; HUXMaskSet.1, 9)");
}

TEST_F(FeatureTree, AChildThatCannotBeAddedIsRefusedWithNothingChanged) {
  Part p;
  VYKISpecObject_var held = p.Make("HUXPlane"), free = p.Make("HUXPlane");
  p.Descendants()->AddChild(held, 1);
  // One case for each reason to refuse. Only held is in the tree beforehand, so after every case
  // the list of planes must still be HUXPlane.1 alone.
  const struct {
    const char* name;
    VYKISpecObject* child;
    int position;
  } cases[] = {
      {"null child", nullptr, 1}, {"has a father", held, 2}, {"the part itself", p.part, 1}, {"position 0", free, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // AddChild gives no status; a refusal is raised as a platform error, which is caught here and
    // flushed before the next case.
    VYKError* err = vyktest::CatchPlatformError([&] { p.Descendants()->AddChild(c.child, c.position); });
    ASSERT_NE(err, nullptr);
    err->Flush();
    EXPECT_EQ(p.Children("VYKIHUXPlane"), Names{"HUXPlane.1"});
  }
  // The refused position left the feature without a father, so it could still be added elsewhere.
  EXPECT_FALSE(VYKISpecObject_var::Adopt(free->GetFather()));
}

TEST_F(FeatureTree, ThePartGivesItsReferencePlanesInOrderAndRedraws) {
  Part p;
  VYKIPrtPart_var part(p.part);
  VYKListValVYKISpecObject_var planes;
  // A part without reference planes answers S_OK with an empty list, so the status alone does not
  // say whether there are any.
  EXPECT_EQ(part->GetReferencePlanes(planes), S_OK);
  EXPECT_EQ(planes.Size(), 0);
  VYKISpecAttrAccess_var access(p.part);
  VYKISpecAttrKey_var key = hux_test::Key(p.part, "ReferencePlanes");
  VYKISpecObject_var first = p.Make("HUXPlane"), second = p.Make("HUXPlane");
  // Index 0 appends to a list attribute. The second plane goes in first, so the order read back
  // can only be that of the attribute, not that of creation.
  access->SetSpecObject(key, second, 0, 0);
  access->SetSpecObject(key, first, 0, 0);
  part->GetReferencePlanes(planes);
  ASSERT_EQ(planes.Size(), 2);
  EXPECT_EQ(planes[1].Get(), second.Get());
  EXPECT_EQ(planes[2].Get(), first.Get());

  vyktest::Journal journal;
  // The whole journal is compared, so a redraw must make no other recorded call.
  VYKIRedrawEvent_var(p.part)->Redraw();
  EXPECT_EQ(journal.Lines(), Names{"VYKIRedrawEvent::Redraw(MechanicalPart.1)"});
}

// Every feature can be removed: out of its father and its container, with what it aggregates.
TEST_F(FeatureTree, TheDefaultRemovalTakesAFeatureOutOfItsFatherAndItsContainer) {
  Part p;
  VYKISpecObject_var set = p.Make("HUXMaskSet"), mask = p.Make("HUXMask"), other = p.Make("HUXPlane");
  p.Descendants()->AddChild(set, 1);
  p.Descendants()->AddChild(other, 2);
  // The set now holds the mask through its Masks attribute. This is what makes the removal below
  // take two features, not one.
  VYKISpecAttrAccess_var(set)->SetSpecObject(hux_test::Key(set, "Masks"), mask, 0, 0);
  // Counted once everything is in place; set, mask and other are all included.
  const int before = p.FeatureCount();
  vyktest::Journal journal;
  LifeCycleObject_var lifeCycle(set);
  ASSERT_TRUE(lifeCycle);
  lifeCycle->remove(0);
  EXPECT_EQ(journal.Lines("LifeCycleObject::"), Names{"LifeCycleObject::remove(HUXMaskSet.1; 0)"});
  EXPECT_EQ(p.FeatureCount(), before - 2) << "the set and the mask it held";
  EXPECT_EQ(p.Children("VYKIHUXPlane"), Names{"HUXPlane.1"});
  // The handles still keep the removed features alive, so they can be asked: the set has no father
  // and the mask no container.
  EXPECT_FALSE(VYKISpecObject_var::Adopt(set->GetFather()));
  EXPECT_FALSE(VYKIContainer_var::Adopt(mask->GetFeatContainer()));
  // A second removal answers E_FAIL, just as a null feature does; neither raises an error.
  EXPECT_EQ(VYKSpecRemoveFeature(set), E_FAIL) << "already removed";
  EXPECT_EQ(VYKSpecRemoveFeature(nullptr), E_FAIL);
}

// A feature kind's own removal, registered on one of its types, beats the default.
class OwnRemoval : public VYKMfLifeCycleObjectAdapter {
  VYKDeclareClass;

 public:
  // Counts the call and removes nothing, so a test can tell from the feature count that the
  // default did not run as well.
  void remove(int) override { ++removals; }
  // One counter for the whole process, never reset: the check for exactly 1 below holds only while
  // a single HUXDirection is removed through this class.
  static inline int removals = 0;
};
// Ties the class to the type HUXDirection. The dictionary entry after it names LifeCycleObject as
// the interface answered and gives the function that creates the object; both are needed for the
// query to find it.
VYKImplementClass(OwnRemoval, 2, VYKMfLifeCycleObjectAdapter, "HUXDirection", "Tests")
VYKFillDictionary g_ownRemoval(OwnRemoval::MetaObject(), LifeCycleObject::MetaObject(), &VYKCreateBOA<OwnRemoval>);

TEST_F(FeatureTree, ANearerRemovalBeatsTheDefault) {
  Part p;
  VYKISpecObject_var direction = p.Make("HUXDirection");
  // Taken before the removal and expected unchanged after it, since OwnRemoval only counts.
  const int before = p.FeatureCount();
  LifeCycleObject_var(direction)->remove(0);
  EXPECT_EQ(OwnRemoval::removals, 1);
  EXPECT_EQ(p.FeatureCount(), before);
  std::vector<std::string> chain;
  // The chain runs from the feature's own type to the default's. HUXDirection stands before the
  // last entry, so what is registered on it is found first.
  direction->GetImpl()->GetLateTypeChain(chain);
  EXPECT_EQ(chain.back(), VYKSpecObjectLateType) << "the default's type ends every chain";
}

TEST(InterfaceLookup, FindsAnInterfaceByNameAndTellsWhetherAnObjectAnswersIt) {
  hux_test::Document d;
  VYKISpecObject_var part = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(d.cont)->GetPart());
  // The name gives the interface's identifier, or null when unknown, so it must be tested before
  // it is dereferenced as it is below.
  const IID* iid = VYKFindInterfaceId("VYKIDescendants");
  ASSERT_NE(iid, nullptr);
  EXPECT_STREQ(iid->name, "VYKIDescendants");
  EXPECT_EQ(VYKFindInterfaceId("NoSuchInterface"), nullptr);
  EXPECT_EQ(VYKFindInterfaceId("VYKMfLifeCycleObjectAdapter"), nullptr) << "a class, not an interface";
  EXPECT_TRUE(VYKAnswersInterface(part, *iid));  // makes the part's extension, which lives with it
  // Starts after the first query on purpose: the extension that query made stays with the part and
  // would otherwise be counted as left over.
  vyktest::LiveObjectAudit audit;
  EXPECT_TRUE(VYKAnswersInterface(part, *iid));
  EXPECT_FALSE(VYKAnswersInterface(part, *VYKFindInterfaceId("VYKIHUXMaskSet")));
  // A null object answers no interface; the question is allowed and gives false.
  EXPECT_FALSE(VYKAnswersInterface(nullptr, *iid));
  EXPECT_EQ(audit.Leaked(), 0) << "the query's reference given back";
  // This test uses the plain Document, without the derived Part whose destructor closes it, so it
  // closes the document itself after the audit has been read.
  d.doc->Close();
}

}  // namespace
