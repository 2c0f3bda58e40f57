// The attribute name at an input position, read from the attribute-behaviour table for the late
// type named by a feature's start-up.
#include <gtest/gtest.h>

#include <string>

#include "VYKError.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"

namespace {

// Start-ups named as late types of the table, and one the table does not know.
const char* kCatalog = R"(catalog TstIemeShapes
type HUXGeom
type HUXPointCoord : HUXGeom
type HUXLineAngle : HUXGeom
type HUXSweepUnspec : HUXGeom
type HUXSectionContainer
type TstIemeUnknown : HUXGeom
startup HUXGeom
startup HUXPointCoord
startup HUXLineAngle
startup HUXSweepUnspec
startup HUXSectionContainer
startup TstIemeUnknown
)";
// SetUp writes the catalog under this name, and OpenCatalog, Make and GetStartUp look it up by the
// same name, so the one constant keeps them in step.
const char* kFile = "TstIemeShapes.feat";

// Each test gets its own catalog directory, document and container. The audit is declared before
// the two handles, so it exists before anything they hold is made, and TearDown can read it once
// they are empty.
struct IemeAttributeName : ::testing::Test {
  vyktest::CatalogDirectory dir;
  vyktest::LiveObjectAudit audit;
  VYKIDocument_var doc;
  VYKIContainer_var cont;

  void SetUp() override {
    dir.Write(kFile, kCatalog);
    doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
    cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
    VYKICatalog_var catalog = VYKICatalog_var::Adopt(VYKICatalogManager_var(cont)->OpenCatalog(kFile, "VYKIContainer"));
    ASSERT_TRUE(catalog);
  }
  // The order matters: the container handle is dropped first, then the document is closed and its
  // handle dropped, and the audit is read last. A handle still held at that point would be counted
  // as a leak. The handles local to a test body are already gone here.
  void TearDown() override {
    cont = nullptr;
    doc->Close();
    doc = nullptr;
    EXPECT_EQ(audit.Leaked(), 0) << "the start-up reference is released";
  }
  // Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void.
  // After a failed instantiation the caller therefore goes on with an empty handle.
  VYKISpecObject_var Make(const char* type, const char* name = "") {
    VYKISpecObject_var f =
        VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->InstanciateStartUp(type, kFile, name));
    EXPECT_TRUE(f) << type;
    return f;
  }
};

TEST_F(IemeAttributeName, FirstMatchingRowOfTheStartUpsType) {
  const struct {
    const char* type;
    int position;
    const char* name;
    const char* why;
  } cases[] = {
      {"HUXGeom", 1, "bloc_children", "first of two rows at position 1; \"Activity\" comes later"},
      {"HUXPointCoord", 1, "Values", "a sub-type's own row, not its super type's"},
      {"HUXPointCoord", 2, "RefPoint", "an attribute declared second"},
      {"HUXLineAngle", 1, "Curve", "declared after \"RefPoint\" at position 3"},
      {"HUXLineAngle", 3, "RefPoint", "the first row of its type"},
      {"HUXSweepUnspec", 1, "Guide", "in the type's second run of rows"},
      {"HUXPointCoord", 4, "", "a position that no row of the type has"},
      {"HUXPointCoord", -1, "", "a negative position"},
      {"TstIemeUnknown", 1, "", "a late type the table does not know"},
      {"HUXGeom", 0, "HUXApproximation", "position 0: the first row of the type without position"},
      {"HUXSweepUnspec", 0, "GuideDeviation", "position 0 in the first run"},
      {"HUXSectionContainer", 0, "", "position 0 on the one row whose name is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.position) + ": " + c.why);
    // The feature keeps its default empty name, so the answer can depend on its start-up and the
    // position alone.
    VYKISpecObject_var feature = Make(c.type);
    EXPECT_EQ(VYKTezFactoryUtilities::GetIemeAttributeName(feature, c.position).ToStdString(), c.name);
  }
}

TEST_F(IemeAttributeName, MatchesTheStartUpsNameNotTheFeaturesName) {
  // The feature is named like another late type of the table, which makes the two lookups tell
  // apart: at position 1 the start-up HUXPointCoord gives "Values", while the name HUXGeom would
  // give "bloc_children".
  VYKISpecObject_var feature = Make("HUXPointCoord", "HUXGeom");
  ASSERT_EQ(feature->GetName().ToStdString(), "HUXGeom");
  EXPECT_EQ(VYKTezFactoryUtilities::GetIemeAttributeName(feature, 1).ToStdString(), "Values");
}

TEST_F(IemeAttributeName, FeatureWithoutStartUpGetsTheEmptyName) {
  // A start-up is itself a feature without a start-up.
  VYKISpecObject_var startUp = VYKISpecObject_var::Adopt(VYKIKRVFeatureFactory_var(cont)->GetStartUp("HUXGeom", kFile));
  ASSERT_TRUE(startUp);
  // Checks the premise of the test: HUXGeom has a row at position 1, so the empty answer below
  // comes from the absent start-up and not from the position.
  ASSERT_FALSE(VYKISpecObject_var::Adopt(startUp->GetStartUp()));
  EXPECT_EQ(VYKTezFactoryUtilities::GetIemeAttributeName(startUp, 1).ToStdString(), "");
}

TEST_F(IemeAttributeName, EmptyFeatureRaisesTheNullPointerError) {
  VYKISpecObject_var none;
  VYKError* err = vyktest::CatchPlatformError([&] { VYKTezFactoryUtilities::GetIemeAttributeName(none, 1); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  err->Flush();
}

}  // namespace
