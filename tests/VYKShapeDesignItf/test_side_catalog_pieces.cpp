// The platform pieces the side-catalog features and the container's small factories rely on:
// the symbolic group result's setters, the draft component's interface, the two procedural
// views, the failable configuration and datum mark, mechanical features, and the adapter of
// the datum-feature factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKHUXKindInterfaces.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKICatalogManager.h"
#include "VYKIHUXBead.h"
#include "VYKIHUXMultiSel.h"
#include "VYKIHUXProceduralView.h"
#include "VYKIHUXSymbolicGroupResult.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIMmiFactoryOfHUXFeaturesAdapter.h"
#include "VYKIMmiMechanicalFeature.h"
#include "VYKIPrtDraft.h"
#include "VYKIPrtProceduralView.h"
#include "VYKISurfacicDatumBehavior.h"
#include "VYKTesting.h"

namespace {

using Lines = std::vector<std::string>;

// Gives each test one document with the three catalogs its features come from already open. The
// tests declare it first, so it is destroyed last: the feature handles made after it are let go
// before the destructor closes the document.
struct SidePart : hux_test::Document {
  SidePart() {
    // A container hands out start-ups only of the catalogs opened in it, so Make would answer a
    // null handle for a catalog left out of this list. Adopt takes over the reference OpenCatalog
    // returns, and the temporary gives it back at once.
    for (const char* catalog : {"VYKHybridShape.feat", "VYKHUXDraft.feat", "VYKHUXSymbolicGroupResult.feat"})
      VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(catalog, "Tests"));
  }
  ~SidePart() { doc->Close(); }
  // Adopts the reference of the new feature, so the caller's handle owns it. The store numbers
  // features by type, which is why the expected texts can name them: the first HUXPoint is
  // HUXPoint.1, the second HUXPullDir is HUXPullDir.2.
  VYKISpecObject_var Make(const char* type, const char* catalog = "VYKHybridShape.feat") const {
    return VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, catalog, ""));
  }
};
struct SideCatalogPieces : hux_test::AuditedTest {};

TEST_F(SideCatalogPieces, ASymbolicGroupResultJournalsItsInputNamesAndMode) {
  SidePart part;
  VYKIHUXSymbolicGroupResult_var result(part.Make("HUXSymbolicGroupResult", "VYKHUXSymbolicGroupResult.feat"));
  ASSERT_TRUE(result);
  // Made before the journal starts, so that its own creation is not among the lines compared
  // below.
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKListValVYKUnicodeString names;
  names.Append(VYKUnicodeString("Face.1"));
  // The inner quotes show that the journal writes names as they are: it puts quotes around the
  // name and does not escape the ones inside.
  names.Append(VYKUnicodeString("Edge \"2\""));
  vyktest::Journal journal;
  EXPECT_EQ(result->SetInput(point), S_OK);
  EXPECT_EQ(result->SetInput(nullptr), S_OK);
  EXPECT_EQ(result->SetNames(names), S_OK);
  EXPECT_EQ(result->SetNames({}), S_OK);
  EXPECT_EQ(result->SetMode(4), S_OK);
  // The whole journal is compared, so order counts and no other recorded call may slip in. A null
  // feature prints as (null), and an empty list leaves nothing after the semicolon.
  EXPECT_EQ(journal.Lines(), (Lines{"VYKIHUXSymbolicGroupResult::SetInput(HUXSymbolicGroupResult.1; HUXPoint.1)",
                                    "VYKIHUXSymbolicGroupResult::SetInput(HUXSymbolicGroupResult.1; (null))",
                                    "VYKIHUXSymbolicGroupResult::SetNames(HUXSymbolicGroupResult.1; \"Face.1\", "
                                    "\"Edge \"2\"\")",
                                    "VYKIHUXSymbolicGroupResult::SetNames(HUXSymbolicGroupResult.1; )",
                                    "VYKIHUXSymbolicGroupResult::SetMode(HUXSymbolicGroupResult.1; 4)"}));
  vyktest::FaultPlan plan;
  // Calls are counted from here, not from the start of the test: two SetNames calls have already
  // succeeded, yet number 1 is the next one.
  plan.FailOnCall("VYKIHUXSymbolicGroupResult::SetNames", 1, E_NOTIMPL);
  EXPECT_EQ(result->SetNames(names), E_NOTIMPL);
}

TEST_F(SideCatalogPieces, ADraftJournalsItsSettingsAndKeepsItsPullingDirections) {
  SidePart part;
  VYKIPrtDraft_var draft(part.Make("HUXDraft", "VYKHUXDraft.feat"));
  ASSERT_TRUE(draft);
  VYKISpecObject_var first = part.Make("HUXPullDir", "VYKHUXDraft.feat");
  VYKISpecObject_var second = part.Make("HUXPullDir", "VYKHUXDraft.feat");
  vyktest::Journal journal;
  EXPECT_EQ(draft->SetAngle(5.5, 2), S_OK);
  EXPECT_EQ(draft->SetPullingDirection(first, 1), S_OK);
  EXPECT_EQ(draft->SetPullingDirection(second, 2), S_OK);
  // The second argument picks the side: 1 fills PullDir, 2 fills PullDir2, and 3 is refused. The
  // two Held checks below also show that the refused call did not disturb either slot.
  EXPECT_EQ(draft->SetPullingDirection(first, 3), E_INVALIDARG) << "a draft has two sides";
  // The filter keeps the pulling-direction calls out of the comparison, so only the angle call has
  // to match.
  EXPECT_EQ(journal.Lines("VYKIPrtDraft::SetAngle"), Lines{"VYKIPrtDraft::SetAngle(HUXDraft.1; 5.5, 2)"});
  EXPECT_EQ(hux_test::Held(VYKISpecObject_var(draft), "PullDir"), Lines{"HUXPullDir.1"});
  EXPECT_EQ(hux_test::Held(VYKISpecObject_var(draft), "PullDir2"), Lines{"HUXPullDir.2"});

  void* element = nullptr;
  // The element comes back as an untyped pointer carrying a reference that no handle owns, so the
  // test must release it itself.
  ASSERT_EQ(draft->QueryElement(IID_VYKISpecObject, &element), S_OK);
  ASSERT_NE(element, nullptr);
  // Implementations are compared, not interface pointers, because one object may answer different
  // interfaces through different pointers.
  EXPECT_EQ(static_cast<VYKISpecObject*>(element)->GetImpl(), draft->GetImpl()) << "the draft itself";
  static_cast<VYKISpecObject*>(element)->Release();
  // A null place for the result is refused with a status, so nothing is written through it.
  EXPECT_EQ(draft->QueryElement(IID_VYKISpecObject, nullptr), E_INVALIDARG);

  vyktest::FaultPlan plan;
  // With no status given, a planned failure answers E_FAIL. The failing call asks for the second
  // direction on side 1, which already holds the first, so a wrongly stored value would show as
  // HUXPullDir.2.
  plan.FailOnCall("VYKIPrtDraft::SetPullingDirection", 1);
  EXPECT_EQ(draft->SetPullingDirection(second, 1), E_FAIL);
  EXPECT_EQ(hux_test::Held(VYKISpecObject_var(draft), "PullDir"), Lines{"HUXPullDir.1"})
      << "a failed call stores nothing";
}

TEST_F(SideCatalogPieces, GeometricFeaturesAnswerTheirProceduralViewButNotThePartsOne) {
  SidePart part;
  VYKISpecObject_var point = part.Make("HUXPoint"), inner = part.Make("HUXInternal");
  // Building a handle from another one asks the object for that interface; the handle is null when
  // the object does not answer it. The checks below rest on this.
  VYKIHUXProceduralView_var view(point);
  ASSERT_TRUE(view);
  EXPECT_FALSE(VYKIHUXProceduralView_var(inner)) << "inner features have no place in the sets";
  EXPECT_FALSE(VYKIPrtProceduralView_var(point)) << "the shape-feature extensions answer that one";
  vyktest::Journal journal;
  // Neither the descendants nor the last feature has to be set: both may be null and the call
  // still succeeds.
  EXPECT_EQ(view->InsertInProceduralView(VYKIDescendants_var(), 1, VYKISpecObject_var()), S_OK);
  EXPECT_EQ(journal.Lines(), Lines{"VYKIHUXProceduralView::InsertInProceduralView(HUXPoint.1; (null), 1, (null))"});
  vyktest::FaultPlan plan;
  plan.FailOnCall("VYKIHUXProceduralView::InsertInProceduralView", 1);
  EXPECT_EQ(view->InsertInProceduralView(VYKIDescendants_var(), 1, point), E_FAIL);
}

TEST_F(SideCatalogPieces, AFailedConfigurationOrDatumMarkChangesNothing) {
  SidePart part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKIAlgorithmConfiguration_var configuration(point);
  VYKISurfacicDatumBehavior_var datum(point);
  VYKISpecAttrAccess_var access(point);
  // The key is fetched once and used both before and after the real calls, to show first that
  // VisuGraph is unvalued and then what was written.
  VYKISpecAttrKey_var visuGraph = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("VisuGraph"));
  {
    // Both failures live in this inner block, so the plan is gone before the same two calls are
    // made again for real.
    vyktest::FaultPlan plan;
    plan.FailOnCall("VYKIAlgorithmConfiguration::InitConfiguration", 1, E_NOTIMPL);
    plan.FailOnCall("VYKISurfacicDatumBehavior::UnsetDatum", 1, E_NOTIMPL);
    EXPECT_EQ(configuration->InitConfiguration(), E_NOTIMPL);
    EXPECT_EQ(datum->UnsetDatum(), E_NOTIMPL);
  }
  // The checks between the two rounds matter: the count of 1 further down proves that only the
  // second InitConfiguration added a configuration.
  EXPECT_EQ(configuration->GetConfigurationCount(), 0);
  EXPECT_FALSE(access->IsValuated(visuGraph));
  EXPECT_EQ(configuration->InitConfiguration(), S_OK);
  EXPECT_EQ(datum->UnsetDatum(), S_OK);
  EXPECT_EQ(configuration->GetConfigurationCount(), 1);
  // Once both calls have done their work, VisuGraph holds exactly 1 << 28, which is 268435456,
  // with no other bit set.
  EXPECT_EQ(access->GetInteger(visuGraph, 0), 1 << 28);
}

TEST_F(SideCatalogPieces, MultiSelectionsAreConfiguredButHaveNoMechanicalProperties) {
  SidePart part;
  VYKISpecObject_var selection = part.Make("HUXMultiSel");
  EXPECT_TRUE(VYKIHUXMultiSel_var(selection));
  EXPECT_TRUE(VYKIAlgorithmConfiguration_var(selection));
  EXPECT_FALSE(VYKIMechanicalProperties_var(selection));
  EXPECT_FALSE(VYKISurfacicDatumBehavior_var(selection)) << "a root type of its own, no geometric feature";
}

TEST_F(SideCatalogPieces, GeometricFeaturesAreMechanicalFeatures) {
  SidePart part;
  for (const char* type : {"HUXPoint", "HUXTriDim", "HUXPlane"}) {
    SCOPED_TRACE(type);
    // The trace above names the type in a failure message, since the expression itself reads the
    // same on each turn.
    EXPECT_TRUE(VYKIMmiMechanicalFeature_var(part.Make(type)));
  }
  EXPECT_FALSE(VYKIMmiMechanicalFeature_var(part.Make("HUXInternal")));
  EXPECT_FALSE(VYKIMmiMechanicalFeature_var(part.Make("HUXMultiSel")));
}

// What a factory built on the adapter gets for the operations it does not give a body.
class BareDatumFactory : public VYKIMmiFactoryOfHUXFeaturesAdapter {};

TEST_F(SideCatalogPieces, TheDatumFactoryAdapterAnswersNotImplementedAndLeavesOutAlone) {
  SidePart part;
  // Adopt takes the reference the new object starts with, so the handle deletes the factory when
  // it goes; a plain copy would add a second reference that nobody gives back.
  VYKBaseUnknown_var factory = VYKBaseUnknown_var::Adopt(new BareDatumFactory);
  VYKIMmiFactoryOfHUXFeatures_var datums(factory);
  ASSERT_TRUE(datums);
  VYKIMmiMechanicalFeature_var out(part.Make("HUXPoint"));
  // A raw pointer kept only for comparison; the out handle itself holds the feature. An out that
  // starts filled shows both a clearing and a replacement, which an empty one could not.
  VYKBaseUnknown* entry = out.Get();
  // BareDatumFactory overrides nothing, so these five calls run the adapter's own bodies. They
  // answer E_NOTIMPL whatever the input, null geometry and dimension 0 included.
  EXPECT_EQ(datums->CreateDatumPoint(nullptr, out), E_NOTIMPL);
  EXPECT_EQ(datums->CreateDatumLine(nullptr, nullptr, out), E_NOTIMPL);
  EXPECT_EQ(datums->CreateDatumCircle(out), E_NOTIMPL);
  EXPECT_EQ(datums->CreateDatumPlane(nullptr, out), E_NOTIMPL);
  EXPECT_EQ(datums->CreateDatumOfDimension(0, out), E_NOTIMPL);
  EXPECT_EQ(out.Get(), entry);
}

}  // namespace
