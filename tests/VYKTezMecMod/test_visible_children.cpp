// The visible-children extensions: their registrations, the platform adapter's answer that the
// general types keep, the 3D working support's and the 2D view section's own answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKISpecVisibleChild.h"
#include "VYKTesting.h"
#include "VYKTezSpecVisibleChild.h"
#include "tree_test_support.h"

namespace {

using tree_test::Put;
using tree_test::TreePart;

struct VisibleChildren : hux_test::AuditedTest {};

// Plain TEST instead of the fixture, since only metaclass data is compared and no part is opened.
// The 2D view section class has VYKISpecVisibleChild as its base and not VYKTezSpecVisibleChild,
// which fits its own test below, where an inner feature gets 0 and not the adapter's 2.
TEST(VisibleChildRegistrations, TheThreeClassesCarryTheirBasesAndLateTypes) {
  tree_test::ExpectClasses(
      4, {
             {"VYKTezSpecVisibleChild",
              VYKTezSpecVisibleChild::MetaObject(),
              VYKISpecVisibleChild::MetaObject(),
              {"HUXGeom", "HUXInternal", "HUXGridSet", "HUXGridSubset", "HUXMultiSel", "HUXPointsRepetition"}},
             {"VYKTez3DWorkingSupportVisibleChild",
              VYKTez3DWorkingSupportVisibleChild::MetaObject(),
              VYKTezSpecVisibleChild::MetaObject(),
              {"HUX3DWSupport"}},
             {"VYKTezSpecVisibleChild2DViewSection",
              VYKTezSpecVisibleChild2DViewSection::MetaObject(),
              VYKISpecVisibleChild::MetaObject(),
              {"HUX2DViewSection"}},
         });
}

struct ChildCase {
  const char* name;
  // A function and not a ready object, because Check makes a new part for each case and the child
  // has to be made in that same part, sometimes through an attribute of the extended feature.
  std::function<VYKBaseUnknown_var(TreePart&, VYKISpecObject*)> child;  // given the extended feature
  HRESULT result;
  int status;  // -7: left as it was
};

// Each case gets its own part, so list entries and attributes set by one case do not reach the
// next. A failed ASSERT_TRUE leaves Check at once and skips the remaining cases of that call.
void Check(const char* featureType, const char* className, const std::vector<ChildCase>& cases) {
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.name);
    TreePart part;
    VYKISpecObject_var feature = part.Make(featureType);
    VYKBaseUnknown_var child = c.child(part, feature);
    VYKISpecVisibleChild_var visible(feature);
    ASSERT_TRUE(visible);
    EXPECT_STREQ(visible->IsA(), className);
    // -7 lies outside the answers 0, 1 and 2, so a status that was not written can be told from a
    // written 0. It is compared after failures too.
    int status = -7;
    EXPECT_EQ(visible->VisibilityChildStatus(VYKSpecVisibilityOfTree, child, &status), c.result);
    EXPECT_EQ(status, c.status);
  }
}

// Items of the 3D working support, made on the fly.
VYKISpecObject_var Plane(TreePart& part, VYKISpecObject* ws, int count = 3) {
  // Returns the first plane appended by this call, not the first of the whole list; two calls in a
  // row therefore reach a later entry.
  VYKISpecObject_var first;
  for (int i = 1; i <= count; ++i) {
    VYKISpecObject_var plane = part.Make("HUXWSupport");
    Put(ws, "Planes", plane);
    if (i == 1) first = plane;
  }
  return first;
}

// A child of `type` ("Plane": a plane of the working support; "Hidden": a hidden knowledge
// parameter), named by the extended feature's attribute `role` when one is given.
std::function<VYKBaseUnknown_var(TreePart&, VYKISpecObject*)> Named(const char* type, const char* role) {
  // The lambda keeps the two pointers and not copies of the text, so the strings passed must
  // outlive the returned function. String literals do.
  return [type, role](TreePart& p, VYKISpecObject* feature) {
    const std::string t = type;
    // For "Plane" the child is already in the "Planes" list, with two more planes behind it,
    // before a role is set. A role then names the same object a second time, which is how the
    // cases with two roles are made.
    VYKISpecObject_var child = t == "Plane" ? Plane(p, feature) : t == "Hidden" ? p.Parameter("H", true) : p.Make(type);
    if (role) Put(feature, role, child);
    return VYKBaseUnknown_var(child);
  };
}

TEST_F(VisibleChildren, TheGeneralTypesKeepTheAdaptersAnswer) {
  // The adapter: 2 for an inner feature, 1 for a hidden knowledge parameter, 0 otherwise.
  Check("HUXPoint", "VYKTezSpecVisibleChild",
        {{"inner feature", Named("HUXPointCoord", nullptr), S_OK, 2},
         {"hidden parameter", Named("Hidden", nullptr), S_OK, 1},
         {"shown parameter", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Parameter("S", false)); },
          S_OK, 0},
         {"geometric feature", Named("HUXLine", nullptr), S_OK, 0},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, TheWorkingSupportHidesItsAxisDataAndGridAndShowsItsPlanes) {
  // The rows with two roles fix the precedence. A non-zero adapter answer stands: 2 and 1 survive
  // a role. Otherwise the local axis gives 1, the planes put it back to 0, and geometric data or
  // the grid give 1 again. So a plane that is also the local axis ends at 0, while one that is
  // also the grid ends at 1.
  Check("HUX3DWSupport", "VYKTez3DWorkingSupportVisibleChild",
        {{"local axis", Named("HUXLine", "LocalAxis"), S_OK, 1},
         {"plane 1", Named("Plane", nullptr), S_OK, 0},
         {"plane 3",
          [](TreePart& p, VYKISpecObject* ws) {
            // Two planes first, then one more: the second call returns its own first plane, which
            // is entry 2 + 1 = 3 of the list.
            Plane(p, ws, 2);
            return VYKBaseUnknown_var(Plane(p, ws, 1));
          },
          S_OK, 0},
         {"geometric data 6",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var data;
            // The assignment inside the argument keeps the latest point, so after the loop data is
            // entry 6. An answer that looked at the first entry alone would give 0 here.
            for (int i = 1; i <= 6; ++i) Put(ws, "GeometricData", data = p.Make("HUXPoint"));
            return VYKBaseUnknown_var(data);
          },
          S_OK, 1},
         {"grid", Named("HUXCartGrid", "GridIn"), S_OK, 1},
         {"plane that is also the local axis: the planes come later", Named("Plane", "LocalAxis"), S_OK, 0},
         {"plane that is also geometric data", Named("Plane", "GeometricData"), S_OK, 1},
         {"plane that is also the grid", Named("Plane", "GridIn"), S_OK, 1},
         {"inner feature named local axis keeps the adapter's 2", Named("HUXPointCoord", "LocalAxis"), S_OK, 2},
         {"hidden parameter named geometric data keeps the adapter's 1", Named("Hidden", "GeometricData"), S_OK, 1},
         {"other child",
          [](TreePart& p, VYKISpecObject* ws) {
            // The list holds three planes, none of which is the child, so the search has entries
            // to pass over without a match.
            Plane(p, ws);
            return VYKBaseUnknown_var(p.Make("HUXLine"));
          },
          S_OK, 0},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, TheViewSectionHidesItsThreeInnerFeatures) {
  // An inner feature gets 0 here, where the two other classes answer 2. The part's container gives
  // no feature: the call still succeeds but leaves the status at -7, unlike a null child, which
  // fails.
  Check("HUX2DViewSection", "VYKTezSpecVisibleChild2DViewSection",
        {{"axis-to-axis feature", Named("HUXAxisToAxis", "AxisToAxis"), S_OK, 1},
         {"intersection feature", Named("HUXIntersect", "Intersect"), S_OK, 1},
         {"assembly feature", Named("HUXAssemble", "Assemble"), S_OK, 1},
         {"cutting plane", Named("HUXPlane", "CuttingPlane"), S_OK, 0},
         {"component", Named("HUXLine", "Component"), S_OK, 0},
         {"inner feature: the adapter is not asked",
          [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Make("HUXPointCoord")); }, S_OK, 0},
         {"child without a feature", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.cont); }, S_OK, -7},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, ANullStatusIsRefusedByEveryClass) {
  // One feature type for each of the three classes. The child is a valid line, so the null status
  // is the one argument that can cause the failure.
  for (const char* type : {"HUXPoint", "HUX3DWSupport", "HUX2DViewSection"}) {
    SCOPED_TRACE(type);
    TreePart part;
    VYKISpecObject_var feature = part.Make(type);
    VYKISpecObject_var child = part.Make("HUXLine");
    EXPECT_EQ(VYKISpecVisibleChild_var(feature)->VisibilityChildStatus(VYKSpecVisibilityOfTree, child, nullptr),
              E_FAIL);
  }
}

}  // namespace
