// The activity and analysis extensions: their registrations and metaclasses, which features
// get the interfaces, and that the platform's behaviour answers for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIDocument.h"
#include "VYKIMechanicalProperties.h"
#include "VYKIMfAnalyse.h"
#include "VYKMetaClass.h"
#include "VYKMfFeatureAnalysisExt.h"
#include "VYKTesting.h"
#include "VYKTezFactoryUtilities.h"
#include "VYKTezMechanicalProperties.h"
#include "VYKTezMfAnalysis.h"
#include "mecmod_test_support.h"

namespace {

// A document with the feature catalog open, closed at the end of the test. The catalog is opened
// in the constructor because Make takes its start-up features from it.
struct Part : hux_test::Document {
  Part() { VYKTezFactoryUtilities::OpenHUXCatalog(cont); }
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* type) { return VYKTezFactoryUtilities::InstanciateHUXStartUp(type, cont); }
};

struct Extensions : hux_test::AuditedTest {};

// What one extension class must look like in the registry: the late type and interface it is
// entered under, its creation function, and its place among the metaclasses.
struct Registration {
  const char* className;
  const char* lateType;
  const char* interfaceName;
  VYKCreateFunction create;
  int classKind;
  // The metaclass directly above the class. For the activity extension this is the interface's
  // own, and for the analysis extension it is that of the implementing class it derives from.
  VYKMetaClass* base;
};

TEST(ExtensionRegistrations, EachClassIsRegisteredOnceForItsLateType) {
  const Registration rows[] = {
      {"VYKTezMechanicalProperties", "HUXGeom", "VYKIMechanicalProperties",
       CreateBOAVYKIMechanicalPropertiesVYKTezMechanicalProperties, 4, VYKIMechanicalProperties::MetaObject()},
      {"VYKTezMfAnalysis", "HUXPointsRepetition", "VYKIMfAnalyse", CreateBOAVYKIMfAnalyseVYKTezMfAnalysis, 2,
       VYKMfFeatureAnalysisExt::MetaObject()},
  };
  for (const Registration& row : rows) {
    SCOPED_TRACE(row.className);
    VYKMetaClass* meta = hux_test::ExpectRegisteredOnce(row.className, row.lateType, row.interfaceName, row.create);
    // Stops here when the class was not found, since the checks below use the pointer.
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetClassKind(), row.classKind);
    EXPECT_EQ(meta->GetBase(), row.base);
    // Compares the whole list, so a class that extended a second late type besides the expected
    // one would fail.
    EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{row.lateType});
    EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  }
  // The static member and the accessor must give the same object, so code may use either of them.
  EXPECT_EQ(VYKTezMechanicalProperties::meta_object, VYKTezMechanicalProperties::MetaObject());
  EXPECT_EQ(VYKTezMechanicalProperties::MetaObject()->GetInstanceSize(), sizeof(VYKTezMechanicalProperties));
}

// The types tested are not HUXGeom itself, the one late type registered, so the extension reaches
// them by descent.
TEST_F(Extensions, GeometricFeaturesAnswerTheActivityInterfaceOfTheAdapter) {
  Part part;
  for (const char* type : {"HUXPoint", "HUXLine", "HUXPlane", "HUXSweep", "HUXTriDim", "HUXMultiExtract"}) {
    SCOPED_TRACE(type);
    VYKISpecObject_var feature = part.Make(type);
    ASSERT_TRUE(feature);
    VYKIMechanicalProperties_var activity(feature);
    ASSERT_TRUE(activity);
    EXPECT_STREQ(activity->IsA(), "VYKTezMechanicalProperties");
    // Its metaclass descends from the interface's; the behaviour is the adapter's.
    EXPECT_TRUE(activity->IsAKindOf("VYKIMechanicalProperties"));
    // Looks at the C++ class, where the check above looks at the metaclasses. The two chains
    // differ: the metaclass sits under the interface, and the code comes from the adapter.
    EXPECT_NE(dynamic_cast<VYKSrmMechanicalPropertiesAdapter*>(activity.Get()), nullptr);
    const std::string name = feature->GetName().ToStdString();

    // Two changes and four state queries follow, and only the two changes are expected in the
    // journal. Asking for the state leaves no entry.
    vyktest::Journal journal;
    EXPECT_EQ(activity->IsInactive(), 0) << "a new feature is active";
    EXPECT_EQ(activity->InActivate(), S_OK);
    EXPECT_EQ(activity->IsInactive(), 1);
    // Asks through a newly obtained handle, so the state must belong to the feature and not to the
    // handle that changed it.
    EXPECT_EQ(VYKIMechanicalProperties_var(feature)->IsInactive(), 1) << "one state per feature";
    EXPECT_EQ(activity->Activate(), S_OK);
    EXPECT_EQ(activity->IsInactive(), 0);
    EXPECT_EQ(journal.Lines("VYKIMechanicalProperties"),
              (std::vector<std::string>{"VYKIMechanicalProperties::InActivate(" + name + ")",
                                        "VYKIMechanicalProperties::Activate(" + name + ")"}));
  }
}

// Two features of the same type in one part: deactivating the first must leave the second active,
// so the state cannot be shared by type or by part.
TEST_F(Extensions, FeaturesKeepTheirOwnActivity) {
  Part part;
  VYKISpecObject_var first = part.Make("HUXPoint");
  VYKISpecObject_var second = part.Make("HUXPoint");
  VYKIMechanicalProperties_var(first)->InActivate();
  EXPECT_EQ(VYKIMechanicalProperties_var(first)->IsInactive(), 1);
  EXPECT_EQ(VYKIMechanicalProperties_var(second)->IsInactive(), 0);
}

// These features can be made like the others, so the failure to get the interface comes from their
// type and not from a missing object.
TEST_F(Extensions, InnerFeaturesGetNoActivityInterface) {
  Part part;
  for (const char* type : {"HUXInternal", "HUXPointCoord", "HUXSweepUnspecPosInputs"}) {
    SCOPED_TRACE(type);
    VYKISpecObject_var feature = part.Make(type);
    ASSERT_TRUE(feature);
    EXPECT_FALSE(VYKIMechanicalProperties_var(feature));
  }
}

// Checks both sides of the registration: the repetition gets the interface with working behaviour,
// and other geometry gets none.
TEST_F(Extensions, OnlyThePointsRepetitionAnswersTheAnalysisInterface) {
  Part part;
  VYKISpecObject_var repetition = part.Make("HUXPointsRepetition");
  ASSERT_TRUE(repetition);
  VYKIMfAnalyse_var analysis(repetition);
  ASSERT_TRUE(analysis);
  EXPECT_STREQ(analysis->IsA(), "VYKTezMfAnalysis");
  EXPECT_TRUE(analysis->IsAKindOf("VYKMfFeatureAnalysisExt"));
  vyktest::Journal journal;
  EXPECT_EQ(analysis->Analyse(), S_OK);
  // One call gives one entry carrying the repetition's name, which shows that the platform's
  // analysis ran for this feature.
  EXPECT_EQ(journal.Lines("VYKIMfAnalyse"),
            std::vector<std::string>{"VYKIMfAnalyse::Analyse(" + repetition->GetName().ToStdString() + ")"});
  // Stored through one handle and read through another, so the depth has to be kept with the
  // feature.
  analysis->StoreDepth(3);
  EXPECT_EQ(VYKIMfAnalyse_var(repetition)->GetDepth(), 3);

  // The extension is registered for the repetition alone, so a point, a plane and a volume must
  // answer with an empty handle.
  for (const char* type : {"HUXPoint", "HUXPlane", "HUXTriDim"}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(VYKIMfAnalyse_var(part.Make(type)));
  }
}

}  // namespace
