// The container's small factories: multi-selections, the internal factory's integrated law, and
// the instantiation of a start-up of any catalog.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKICatalogManager.h"
#include "VYKIHUXFactoryInternal.h"
#include "VYKIHUXGeomInstantiateInContainer.h"
#include "VYKIHUXMultiSelFactory.h"
#include "VYKIMechanicalProperties.h"
#include "factory_test_support.h"

namespace {

using factory_test::IntegerOf;
using factory_test::Lines;
using factory_test::LinesOf;

// Each test declares its part before the handles it takes from it. Locals are destroyed in reverse
// order, so those handles are released before Close() runs, and a failed ASSERT that returns early
// still closes the document.
struct ContainerPart : hux_test::Document {
  ~ContainerPart() { doc->Close(); }
};
struct ContainerFactories : hux_test::AuditedTest {};

// ===== Multi-selections.

// No registration of the library serves the mechanical properties of a multi-selection, a root
// type of its own: a test's class stands in for one while a test asks for it.
bool g_multiSelectionsAnswerMechanicalProperties = false;
// Filled by Activate() in call order and emptied by nothing but the tests, so a test that reads it
// clears it first.
Lines g_activated;
class MultiSelActivity : public hux_test::Answering<VYKIMechanicalProperties> {
  VYKDeclareClass;

 public:
  int IsInactive() override { return 0; }
  HRESULT Activate() override {
    // The name comes from the feature behind the extension, not from the extension object, which
    // lets a test match activations with journal names such as HUXMultiSel.1.
    g_activated.push_back(VYKISpecObject_var(GetImpl())->GetName().ToStdString());
    return S_OK;
  }
  HRESULT InActivate() override { return S_OK; }
};
VYKImplementClass(MultiSelActivity, 2, VYKBaseUnknown, "HUXMultiSel", "Tests")
int MultiSelectionsAnswer(VYKBaseUnknown*, const IID&) { return g_multiSelectionsAnswerMechanicalProperties ? 1 : 0; }
// The entry is registered once, at static initialization, and stays for the whole run.
// MultiSelectionsAnswer looks at neither the object nor the interface, so the flag alone decides
// whether a multi-selection answers.
VYKFillDictionary g_multiSelActivity(MultiSelActivity::MetaObject(), VYKIMechanicalProperties::MetaObject(),
                                     &VYKCreateBOA<MultiSelActivity>, MultiSelectionsAnswer);

TEST_F(ContainerFactories, TheMultiSelectionFactoryOpensTheMainCatalogWhenMade) {
  ContainerPart part;
  // This check gives the last one its meaning: the catalog is closed in a new part, so finding it
  // open afterwards can be put down to making the factory.
  ASSERT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
  VYKIHUXMultiSelFactory_var factory(part.cont);
  ASSERT_TRUE(factory);
  EXPECT_STREQ(factory->IsA(), "VYKHUXMultiSelFactory");
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
}

TEST_F(ContainerFactories, TwoCallsGiveTwoMultiSelectionsEachWithItsOptionActivatedAndConfigured) {
  ContainerPart part;
  VYKIHUXMultiSelFactory_var factory(part.cont);
  g_multiSelectionsAnswerMechanicalProperties = true;
  g_activated.clear();
  vyktest::Journal journal;
  // The declarators of one statement are initialized from left to right, so first is HUXMultiSel.1
  // and second is HUXMultiSel.2, as the expected lines need.
  VYKIHUXMultiSel_var first = factory->CreateMultiSel(), second = factory->CreateMultiSel();
  // Lowered before the first ASSERT: a failed ASSERT leaves the test at once, and a flag still
  // raised would change what multi-selections answer in the tests that follow.
  g_multiSelectionsAnswerMechanicalProperties = false;
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  EXPECT_EQ(LinesOf(journal, {"VYKIHUXMultiSel::", "VYKIAlgorithmConfiguration::"}),
            (Lines{"VYKIHUXMultiSel::SetIntegerOption(HUXMultiSel.1; 1)",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXMultiSel.1)",
                   "VYKIHUXMultiSel::SetIntegerOption(HUXMultiSel.2; 1)",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXMultiSel.2)"}));
  // Activations are recorded apart from the journal, so their order among themselves is checked,
  // but not their place between the option and the configuration.
  EXPECT_EQ(g_activated, (Lines{"HUXMultiSel.1", "HUXMultiSel.2"}));
  EXPECT_TRUE(journal.Lines("VYKISurfacicDatumBehavior::").empty()) << "its datum information is not touched";
}

// As the platform stands, a multi-selection has no mechanical properties: it is configured and
// returned all the same.
TEST_F(ContainerFactories, AMultiSelectionWithoutMechanicalPropertiesIsStillConfigured) {
  ContainerPart part;
  VYKIHUXMultiSelFactory_var factory(part.cont);
  g_activated.clear();
  vyktest::Journal journal;
  VYKIHUXMultiSel_var selection = factory->CreateMultiSel();
  ASSERT_TRUE(selection);
  EXPECT_FALSE(VYKIMechanicalProperties_var(selection));
  EXPECT_TRUE(g_activated.empty());
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(selection)->GetConfigurationCount(), 1);
}

TEST_F(ContainerFactories, WithoutTheStartUpAMultiSelectionIsEmptyAndNoError) {
  ContainerPart part;
  VYKIHUXMultiSelFactory_var factory(part.cont);
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXMultiSel");
  vyktest::Journal journal;
  VYKIHUXMultiSel_var selection;
  VYKError* err = vyktest::CatchPlatformError([&] { selection = factory->CreateMultiSel(); });
  // The streamed message is evaluated only when the check fails, so TakeMessage is never called
  // here with a null error.
  EXPECT_EQ(err, nullptr) << vyktest::TakeMessage(err);
  EXPECT_FALSE(selection);
  EXPECT_TRUE(journal.Lines("VYKIHUXMultiSel::").empty());
}

TEST_F(ContainerFactories, AnErrorInsideAMultiSelectionReachesTheCallerAndTheFeatureStays) {
  ContainerPart part;
  VYKIHUXMultiSelFactory_var factory(part.cont);
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKIHUXMultiSel::SetIntegerOption");
  VYKError* err = vyktest::CatchPlatformError([&] { factory->CreateMultiSel(); });
  ASSERT_NE(err, nullptr);
  // Pointers are compared, not messages, so an error wrapped or raised anew on the way out would
  // fail here. This has to come before the Flush().
  EXPECT_EQ(static_cast<const VYKBaseUnknown*>(err), vyktest::FaultPlan::LastInjectedError()) << "the same error";
  err->Flush();
  VYKListValVYKISpecObject_var* features = nullptr;
  VYKISpecScan_var(part.cont)->ListFeatures(features);
  bool stays = false;
  // The platform's lists count from 1, so the last index is Size() itself. A null list skips the
  // loop, leaves stays false and fails the test.
  for (int i = 1; features && i <= features->Size(); ++i)
    stays |= (*features)[i]->GetName().Compare("HUXMultiSel.1") == 0;
  delete features;
  EXPECT_TRUE(stays);
}

// ===== The integrated law.

TEST_F(ContainerFactories, TheIntegratedLawTakesThePitchLawTypeUnchanged) {
  // Negative and extreme values would show any clamping or range check. Each type gets a new part,
  // so the law is named HUXIntegratedLaw.1 every time.
  for (int type : {0, 1, 2, -7, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(type);
    ContainerPart part;
    VYKIHUXFactoryInternal_var factory(part.cont);
    ASSERT_TRUE(factory);
    EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat")) << "opened at creation";
    vyktest::Journal journal;
    VYKIHUXIntegratedLaw_var law = factory->CreateIntegratedLaw(type);
    ASSERT_TRUE(law);
    EXPECT_EQ(
        LinesOf(journal, {"VYKIHUXIntegratedLaw::", "VYKIAlgorithmConfiguration::", "VYKISurfacicDatumBehavior::"}),
        (Lines{"VYKIHUXIntegratedLaw::SetPitchLawType(HUXIntegratedLaw.1; " + std::to_string(type) + ")",
               "VYKIAlgorithmConfiguration::InitConfiguration(HUXIntegratedLaw.1)"}))
        << "its datum mark is not touched";
    // The journal shows the value passed to the setter; this reads back what the feature stores,
    // so INT_MIN must survive both.
    EXPECT_EQ(IntegerOf(law, "PitchLawType"), type);
  }
}

TEST_F(ContainerFactories, WithoutTheStartUpTheIntegratedLawIsEmpty) {
  ContainerPart part;
  VYKIHUXFactoryInternal_var factory(part.cont);
  vyktest::FaultPlan plan;
  plan.HideStartUp("HUXIntegratedLaw");
  EXPECT_FALSE(factory->CreateIntegratedLaw(1));
}

// ===== Instantiation of a start-up of any catalog.

struct Instantiation {
  // Declared first because factory and held are built from its container, and destroyed last so
  // that both are released before the document closes.
  ContainerPart part;
  VYKIHUXGeomInstantiateInContainer_var factory{part.cont};
  // A feature the caller's out argument holds on entry.
  VYKISpecObject_var held;
  Instantiation() {
    VYKICatalog_var::Adopt(VYKICatalogManager_var(part.cont)->OpenCatalog("VYKHybridShape.feat", "Tests"));
    // This takes the name HUXPoint.1, so the next point a test instantiates in this part is
    // HUXPoint.2.
    held = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXPoint", part.cont);
  }
};

TEST_F(ContainerFactories, AnEmptyNameIsAnInvalidArgumentThatLeavesTheOutArgumentAsItWas) {
  struct Case {
    const char* type;
    const char* catalog;
  };
  for (const Case& c : {Case{"HUXPoint", ""}, Case{"", "VYKHybridShape.feat"}, Case{"", ""}}) {
    SCOPED_TRACE(std::string(c.type) + " of " + c.catalog);
    Instantiation in;
    // A second handle on the same feature: as long as the call does not assign out, both raw
    // pointers stay equal.
    VYKISpecObject_var out = in.held;
    EXPECT_EQ(in.factory->InstanciateStartUp(c.type, c.catalog, out), E_INVALIDARG);
    EXPECT_EQ(out.Get(), in.held.Get());
    // Through the instantiation with its set-up, any failure is E_FAIL.
    EXPECT_EQ(in.factory->InstanciateGeomInContainer(c.type, c.catalog, out), E_FAIL);
    EXPECT_EQ(out.Get(), in.held.Get());
  }
}

TEST_F(ContainerFactories, AStartUpTheCatalogDoesNotHoldFailsWithAnEmptyOutArgument) {
  Instantiation in;
  VYKISpecObject_var out = in.held;
  EXPECT_EQ(in.factory->InstanciateStartUp("HUXNoSuchType", "VYKHybridShape.feat", out), E_FAIL);
  EXPECT_FALSE(out);
  // Filled again because the call before emptied it; otherwise the next emptiness check would pass
  // even if the call left out alone.
  out = in.held;
  EXPECT_EQ(in.factory->InstanciateGeomInContainer("HUXNoSuchType", "VYKHybridShape.feat", out), E_FAIL);
  EXPECT_FALSE(out);
}

TEST_F(ContainerFactories, AStartUpOfACatalogNotYetOpenIsInstantiatedOnly) {
  Instantiation in;
  VYKISpecObject_var out;
  vyktest::Journal journal;
  // The constructor opened only VYKHybridShape.feat, so this call has to open the second catalog
  // itself.
  EXPECT_EQ(in.factory->InstanciateStartUp("HUXXLoft", "VYKHUXXLoft.feat", out), S_OK);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->GetName().ToStdString(), "HUXXLoft.1");
  EXPECT_TRUE(VYKICatalogManager_var(in.part.cont)->IsCatalogOpen("VYKHUXXLoft.feat"));
  EXPECT_TRUE(LinesOf(journal, {"VYKIAlgorithmConfiguration::", "VYKISurfacicDatumBehavior::"}).empty());
}

// The result is the status of the last call made: the datum mark's failure is hidden by the
// configuration that follows it; a configuration's failure is the result.
TEST_F(ContainerFactories, TheSetUpAnswersTheStatusOfItsLastCall) {
  struct Case {
    const char* name;
    const char* failing;
    HRESULT failure;
    const char* refusedOne;
    const char* refusedOther;
    HRESULT expected;
    Lines calls;
  };
  // A call made to fail is still journaled, so the rows with one failing call expect both lines
  // too.
  const Lines both = {"VYKISurfacicDatumBehavior::UnsetDatum(HUXPoint.2)",
                      "VYKIAlgorithmConfiguration::InitConfiguration(HUXPoint.2)"};
  // In the second row UnsetDatum gives E_FAIL, then InitConfiguration gives S_OK, which is the
  // result. In the fourth no configuration follows, so E_NOTIMPL stands. In the last no call is
  // made and the result is S_OK.
  const Case cases[] = {
      {"both succeed", nullptr, S_OK, nullptr, nullptr, S_OK, both},
      {"the datum mark fails", "VYKISurfacicDatumBehavior::UnsetDatum", E_FAIL, nullptr, nullptr, S_OK, both},
      {"the configuration fails", "VYKIAlgorithmConfiguration::InitConfiguration", E_NOTIMPL, nullptr, nullptr,
       E_NOTIMPL, both},
      {"no configuration, the datum mark fails",
       "VYKISurfacicDatumBehavior::UnsetDatum",
       E_NOTIMPL,
       "VYKIAlgorithmConfiguration",
       nullptr,
       E_NOTIMPL,
       {both[0]}},
      {"neither interface", nullptr, S_OK, "VYKIAlgorithmConfiguration", "VYKISurfacicDatumBehavior", S_OK, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instantiation in;
    VYKISpecObject_var out;
    vyktest::Journal journal;
    HRESULT result;
    {
      // Made after the Instantiation, so the held point is created without faults, and ended
      // before the results are checked.
      vyktest::FaultPlan plan;
      if (c.failing) plan.FailOnCall(c.failing, 1, c.failure);
      for (const char* refused : {c.refusedOne, c.refusedOther})
        if (refused) plan.RefuseForType("HUXPoint", refused);
      result = in.factory->InstanciateGeomInContainer("HUXPoint", "VYKHybridShape.feat", out);
    }
    EXPECT_EQ(result, c.expected);
    // The feature is handed out even when the result is a failure, as in the row where the
    // configuration answers E_NOTIMPL.
    ASSERT_TRUE(out);
    EXPECT_EQ(LinesOf(journal, {"VYKISurfacicDatumBehavior::", "VYKIAlgorithmConfiguration::"}), c.calls);
  }
}

TEST_F(ContainerFactories, AFailedInstantiationIsAFailure) {
  Instantiation in;
  VYKISpecObject_var out = in.held;
  vyktest::FaultPlan plan;
  // Armed after the fixture has made its own HUXPoint. The E_NOTIMPL injected here does not reach
  // the caller, who gets E_FAIL and an emptied out argument, whereas a failing configuration's
  // status is passed on as it is.
  plan.FailOnCall("VYKOsmSUHandler::Instanciate", 1, E_NOTIMPL);
  EXPECT_EQ(in.factory->InstanciateStartUp("HUXPoint", "VYKHybridShape.feat", out), E_FAIL) << "no feature came back";
  EXPECT_FALSE(out);
}

}  // namespace
