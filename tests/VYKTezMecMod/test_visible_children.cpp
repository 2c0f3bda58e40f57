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
  std::function<VYKBaseUnknown_var(TreePart&, VYKISpecObject*)> child;  // given the extended feature
  HRESULT result;
  int status;  // -7: left as it was
};

void Check(const char* featureType, const char* className, const std::vector<ChildCase>& cases) {
  for (const ChildCase& c : cases) {
    SCOPED_TRACE(c.name);
    TreePart part;
    VYKISpecObject_var feature = part.Make(featureType);
    VYKBaseUnknown_var child = c.child(part, feature);
    VYKISpecVisibleChild_var visible(feature);
    ASSERT_TRUE(visible);
    EXPECT_STREQ(visible->IsA(), className);
    int status = -7;
    EXPECT_EQ(visible->VisibilityChildStatus(VYKSpecVisibilityOfTree, child, &status), c.result);
    EXPECT_EQ(status, c.status);
  }
}

// Items of the 3D working support, made on the fly.
VYKISpecObject_var Plane(TreePart& part, VYKISpecObject* ws, int count = 3) {
  VYKISpecObject_var first;
  for (int i = 1; i <= count; ++i) {
    VYKISpecObject_var plane = part.Make("HUXWSupport");
    Put(ws, "Planes", plane);
    if (i == 1) first = plane;
  }
  return first;
}

TEST_F(VisibleChildren, TheGeneralTypesKeepTheAdaptersAnswer) {
  // The adapter: 2 for an inner feature, 1 for a hidden knowledge parameter, 0 otherwise.
  Check("HUXPoint", "VYKTezSpecVisibleChild",
        {{"inner feature", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Make("HUXPointCoord")); },
          S_OK, 2},
         {"hidden parameter", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Parameter("H", true)); },
          S_OK, 1},
         {"shown parameter", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Parameter("S", false)); },
          S_OK, 0},
         {"geometric feature", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Make("HUXLine")); }, S_OK,
          0},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, TheWorkingSupportHidesItsAxisDataAndGridAndShowsItsPlanes) {
  Check("HUX3DWSupport", "VYKTez3DWorkingSupportVisibleChild",
        {{"local axis",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var axis = p.Make("HUXLine");
            Put(ws, "LocalAxis", axis);
            return VYKBaseUnknown_var(axis);
          },
          S_OK, 1},
         {"plane 1", [](TreePart& p, VYKISpecObject* ws) { return VYKBaseUnknown_var(Plane(p, ws)); }, S_OK, 0},
         {"plane 3",
          [](TreePart& p, VYKISpecObject* ws) {
            Plane(p, ws, 2);
            return VYKBaseUnknown_var(Plane(p, ws, 1));
          },
          S_OK, 0},
         {"geometric data 6",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var data;
            for (int i = 1; i <= 6; ++i) Put(ws, "GeometricData", data = p.Make("HUXPoint"));
            return VYKBaseUnknown_var(data);
          },
          S_OK, 1},
         {"grid",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var grid = p.Make("HUXCartGrid");
            Put(ws, "GridIn", grid);
            return VYKBaseUnknown_var(grid);
          },
          S_OK, 1},
         {"plane that is also the local axis: the planes come later",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var plane = Plane(p, ws);
            Put(ws, "LocalAxis", plane);
            return VYKBaseUnknown_var(plane);
          },
          S_OK, 0},
         {"plane that is also geometric data",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var plane = Plane(p, ws);
            Put(ws, "GeometricData", plane);
            return VYKBaseUnknown_var(plane);
          },
          S_OK, 1},
         {"plane that is also the grid",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var plane = Plane(p, ws);
            Put(ws, "GridIn", plane);
            return VYKBaseUnknown_var(plane);
          },
          S_OK, 1},
         {"inner feature named local axis keeps the adapter's 2",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var inner = p.Make("HUXPointCoord");
            Put(ws, "LocalAxis", inner);
            return VYKBaseUnknown_var(inner);
          },
          S_OK, 2},
         {"hidden parameter named geometric data keeps the adapter's 1",
          [](TreePart& p, VYKISpecObject* ws) {
            VYKISpecObject_var parm = p.Parameter("H", true);
            Put(ws, "GeometricData", parm);
            return VYKBaseUnknown_var(parm);
          },
          S_OK, 1},
         {"other child",
          [](TreePart& p, VYKISpecObject* ws) {
            Plane(p, ws);
            return VYKBaseUnknown_var(p.Make("HUXLine"));
          },
          S_OK, 0},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, TheViewSectionHidesItsThreeInnerFeatures) {
  auto named = [](const char* role) {
    return [role](TreePart& p, VYKISpecObject* view) {
      VYKISpecObject_var inner = p.Make("HUXAxisToAxis");
      Put(view, role, inner);
      return VYKBaseUnknown_var(inner);
    };
  };
  Check("HUX2DViewSection", "VYKTezSpecVisibleChild2DViewSection",
        {{"axis-to-axis feature", named("AxisToAxis"), S_OK, 1},
         {"intersection feature", named("Intersect"), S_OK, 1},
         {"assembly feature", named("Assemble"), S_OK, 1},
         {"cutting plane", named("CuttingPlane"), S_OK, 0},
         {"component", named("Component"), S_OK, 0},
         {"inner feature: the adapter is not asked",
          [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.Make("HUXPointCoord")); }, S_OK, 0},
         {"child without a feature", [](TreePart& p, VYKISpecObject*) { return VYKBaseUnknown_var(p.cont); }, S_OK, -7},
         {"no child", [](TreePart&, VYKISpecObject*) { return VYKBaseUnknown_var(); }, E_FAIL, -7}});
}

TEST_F(VisibleChildren, ANullStatusIsRefusedByEveryClass) {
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
