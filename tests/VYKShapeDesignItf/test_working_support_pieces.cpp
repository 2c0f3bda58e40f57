// The stand-in's working supports, grids, 3D working supports and mask sets; a journaled
// setter made to answer a failure status by the fault plan; the working-support settings and
// the scale services.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common/hux_test_part.h"
#include "VYKGlobalFunctions2.h"
#include "VYKHUXSettings.h"
#include "VYKIHUX3DFurtiveGrid.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXMask.h"
#include "VYKIHUXMaskSet.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKTesting.h"

namespace {

// A document with the hybrid-shape catalog open, closed again when the test ends. Tests declare it
// before their handles, so those are released first.
struct Part : hux_test::Document {
  Part() { VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog("VYKHybridShape.feat", "VYKIContainer")); }
  ~Part() { doc->Close(); }
  // Adopts the new feature's reference. Names are numbered by type in order of creation, and
  // several checks below depend on that order.
  VYKISpecObject_var Make(const char* type) {
    return VYKISpecObject_var::Adopt(
        VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, "VYKHybridShape.feat", ""));
  }
};

// Answers "(none)" for a feature without a father, so a check can compare names without first
// testing a null handle.
std::string FatherName(VYKBaseUnknown* feature) {
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(VYKISpecObject_var(feature)->GetFather());
  return father ? father->GetName().ToStdString() : "(none)";
}
// Reads a single value, hence index 0. An unvalued integer also reads as 0, so this helper cannot
// tell a stored 0 from no value.
int IntegerOf(VYKBaseUnknown* feature, const char* attribute) {
  VYKISpecAttrAccess_var access(feature);
  return access->GetInteger(hux_test::Key(VYKISpecObject_var(feature), attribute), 0);
}

struct WorkingSupportPieces : hux_test::AuditedTest {};

TEST_F(WorkingSupportPieces, AnActiveGridValueGivesTheWorkingSupportOneGridOfItsOwn) {
  Part p;
  VYKIHUXWorkingSupport_var support(p.Make("HUXWSupport"));
  ASSERT_TRUE(support);
  // A new support has no grid; the first SetActiveGrid makes one and the support becomes its
  // father.
  EXPECT_FALSE(support->GetActiveGrid());
  vyktest::Journal journal;
  EXPECT_EQ(support->SetActiveGrid(2), S_OK);
  VYKIHUXGrid_var grid = support->GetActiveGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(FatherName(grid), "HUXWSupport.1");
  EXPECT_TRUE(VYKIHUXCartesianGrid_var(grid));
  // No recorded factory call means the grid did not come from InstanciateStartUp. The journal
  // starts after the support was made, so that start-up does not count.
  EXPECT_TRUE(journal.Calls("VYKIKRVFeatureFactory::").empty()) << "the platform's own grid, not a start-up";
  support->SetActiveGrid(1);
  // Going from 2 to 1 changes the ActiveGrid attribute only; the grid made by the first call is
  // kept and handed out again.
  EXPECT_EQ(support->GetActiveGrid().Get(), grid.Get());
  EXPECT_EQ(IntegerOf(support, "ActiveGrid"), 1);
  // The 3D working support answers the interface but keeps no grid.
  VYKIHUXWorkingSupport_var whole(p.Make("HUX3DWSupport"));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->SetActiveGrid(2), S_OK);
  EXPECT_FALSE(whole->GetActiveGrid());
}

TEST_F(WorkingSupportPieces, TheFurtiveGridHoldsThreePlanes) {
  Part p;
  VYKIHUX3DFurtiveGrid_var furtive(p.Make("HUX3DWSupport"));
  // Creation order fixes the names: furtive is HUX3DWSupport.1 and other is HUX3DWSupport.2. The
  // support called held goes to the latter, so that it already has a father when furtive asks for
  // it.
  VYKIHUXWorkingSupport_var plane(p.Make("HUXWSupport")), held(p.Make("HUXWSupport"));
  VYKIHUX3DFurtiveGrid_var other(p.Make("HUX3DWSupport"));
  ASSERT_EQ(other->SetPlane(held, 1), S_OK);
  // Plane numbers run from 1 to 3, so 0 and 4 are the nearest values refused on either side.
  EXPECT_EQ(furtive->SetPlane(plane, 0), E_INVALIDARG);
  EXPECT_EQ(furtive->SetPlane(plane, 4), E_INVALIDARG);
  EXPECT_EQ(furtive->SetPlane(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(furtive->SetPlane(held, 1), E_INVALIDARG) << "a plane of another";
  // The last plane is set first, to show that the places may be filled in any order. The earlier
  // refusals left plane without a father, or this call would be refused as well.
  EXPECT_EQ(furtive->SetPlane(plane, 3), S_OK);
  EXPECT_FALSE(furtive->GetPlane(1)) << "planes before it stay unset";
  EXPECT_EQ(furtive->GetPlane(3).Get(), plane.Get());
  EXPECT_EQ(FatherName(plane), "HUX3DWSupport.1");
  // Reading outside the range answers a null handle, where setting answers E_INVALIDARG.
  EXPECT_FALSE(furtive->GetPlane(4));
}

TEST_F(WorkingSupportPieces, ACartesianGridMakesItsFirstDirectionOnce) {
  Part p;
  VYKIHUXCartesianGrid_var grid(p.Make("HUXCartGrid"));
  // The first call makes the direction and the grid keeps it; the second call below gives back the
  // same object, so a caller's changes to it are not lost.
  VYKIHUXDirection_var direction = grid->GetFirstDirection();
  ASSERT_TRUE(direction);
  EXPECT_EQ(VYKISpecObject_var(direction)->GetType().ToStdString(), "HUXDirection");
  EXPECT_EQ(grid->GetFirstDirection().Get(), direction.Get());
  vyktest::Journal journal;
  // The name HUXDirection.1 in the expected line shows that no other direction was made before it.
  // Whole doubles are printed without decimals.
  EXPECT_EQ(direction->SetComponents(0.0, 0.0, 1.0), S_OK);
  EXPECT_EQ(journal.Lines("VYKIHUXDirection::"),
            std::vector<std::string>{"VYKIHUXDirection::SetComponents(HUXDirection.1; 0, 0, 1)"});
}

TEST_F(WorkingSupportPieces, AMaskSetTakesAMaskThatHasNoFather) {
  Part p;
  VYKIHUXMaskSet_var set(p.Make("HUXMaskSet"));
  VYKIHUXMask_var mask(p.Make("HUXMask"));
  EXPECT_EQ(set->AddMask(mask, 0), S_OK);
  EXPECT_EQ(FatherName(mask), "HUXMaskSet.1");
  // The mask now has a father, so a second call is refused even though that father is this same
  // set.
  EXPECT_EQ(set->AddMask(mask, 0), E_INVALIDARG);
  EXPECT_EQ(set->AddMask(nullptr, 0), E_INVALIDARG);
}

// The planned call answers the status and stores nothing; the calls around it do their work.
TEST_F(WorkingSupportPieces, APlannedCallAnswersItsFailureStatusAndDoesNothing) {
  Part p;
  VYKIHUXMask_var mask(p.Make("HUXMask"));
  VYKIHUXGrid_var grid(p.Make("HUXCartGrid"));
  vyktest::FaultPlan plan;
  // Only the second SetMaskType call after this point fails. The three calls below answer S_OK,
  // E_INVALIDARG, S_OK, and MaskType reads 1 after the second and 2 after the third.
  plan.FailOnCall("VYKIHUXMask::SetMaskType", 2, E_INVALIDARG);
  // No status is given, so the failing call answers E_FAIL. The two plans count their own method's
  // calls and do not disturb each other.
  plan.FailOnCall("VYKIHUXGrid::SetGridOption1", 1);
  EXPECT_EQ(mask->SetMaskType(1), S_OK);
  EXPECT_EQ(mask->SetMaskType(2), E_INVALIDARG);
  EXPECT_EQ(IntegerOf(mask, "MaskType"), 1);
  EXPECT_EQ(mask->SetMaskType(2), S_OK);
  EXPECT_EQ(IntegerOf(mask, "MaskType"), 2);
  EXPECT_EQ(grid->SetGridOption1(1), E_FAIL);
  EXPECT_EQ(grid->SetGridOption1(1), S_OK);
}

// The settings hand out new arrays; a session without them, or without scales, gives none.
TEST(WorkingSupportSettings, ArraysAtAScaleAndTheirAbsence) {
  VYKHUXSettings* settings = VYKHUXSettings::GetHUXSettings();
  ASSERT_NE(settings, nullptr);
  // The array was made with new[] and belongs to the caller, so the array form of unique_ptr is
  // needed to free it.
  std::unique_ptr<double[]> spacings(settings->GetWorkOnSupport3DPrimarySpacings(1));
  ASSERT_TRUE(spacings);
  EXPECT_EQ(spacings[0], 100.0);
  // The first argument is the scale, the rest are its three values, so index 2 reads the last of
  // them, 3.0.
  settings->SetWorkOnSupport3DPrimarySpacings(2, 1.0, 2.0, 3.0);
  spacings.reset(settings->GetWorkOnSupport3DPrimarySpacings(2));
  EXPECT_EQ(spacings[2], 3.0);
  // Two levels to free: each of the three strings, then the array that holds them.
  VYKUnicodeString** labels = settings->GetWorkOnSupport3DLabels();
  ASSERT_NE(labels, nullptr);
  EXPECT_EQ(labels[0]->ToStdString() + labels[1]->ToStdString() + labels[2]->ToStdString(), "XYZ");
  for (int i = 0; i < 3; ++i) delete labels[i];
  delete[] labels;
  // From here the getters answer null instead of an array, so a caller must test the result before
  // it reads an element.
  settings->SetWorkOnSupport3DSpacingsMissing(true);
  settings->SetWorkOnSupport3DLabelsMissing(true);
  EXPECT_EQ(settings->GetWorkOnSupport3DPrimarySpacings(1), nullptr);
  EXPECT_EQ(settings->GetWorkOnSupport3DLabels(), nullptr);
  // Closing and opening again drops the value 3.0 stored at scale 2 and ends the missing state, so
  // later tests in this process start from the defaults.
  VYKHUXSettings::CloseHUXSettings();
  VYKHUXSettings::OpenHUXSettings();
  // The settings are asked for anew; the pointer taken before the close is not used again.
  spacings.reset(VYKHUXSettings::GetHUXSettings()->GetWorkOnSupport3DPrimarySpacings(2));
  EXPECT_EQ(spacings[2], 100.0) << "defaults again";

  VYKINukScalesServices* scales = VYKGlobalFunctions2::GetScalesServices();
  ASSERT_NE(scales, nullptr);
  EXPECT_EQ(scales->GetScale(), 1);
  VYKGlobalFunctions2::CloseScalesServices();
  EXPECT_EQ(VYKGlobalFunctions2::GetScalesServices(), nullptr);
  // The services are shared by the whole process, so they are opened again for the tests that
  // follow.
  VYKGlobalFunctions2::OpenScalesServices();
}

}  // namespace
