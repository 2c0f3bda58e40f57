// The public feature factory: its creation on a container, its registration among the
// factory classes, the dimension creators, the datum forwarding, the instantiation step with
// the design concept, the inherit-graphic-properties step, and the operations of the families
// that are not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKFillDictionary.h"
#include "VYKHUXFactory.h"
#include "VYKHUXSettings.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIHUXDatum.h"
#include "VYKIKRVConceptManager.h"
#include "VYKIPrtContainer.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISurfacicCopyNode.h"
#include "VYKMetaClass.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "factory_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// Locals are destroyed in reverse order, so a Part declared first closes its document only after
// the handles declared below it have let go. Tests here keep to that order.
struct Part : hux_test::Document {
  ~Part() { doc->Close(); }
};

// Every test leaves no platform object behind once its part is closed.
struct PublicFactory : hux_test::AuditedTest {};

// Reaches InstanciateFeature and ApplyInheritGPMode, which the tests below call on the class
// itself. The cast gives null for a factory of another class, and the callers use the result
// without a check.
VYKHUXFactory* ImplOf(const VYKIHUXFactory_var& factory) { return dynamic_cast<VYKHUXFactory*>(factory.Get()); }

using factory_test::IntegerOf;

// Answers -1 when the feature gives no configuration interface, which keeps that case apart from a
// feature that has the interface and a count of 0.
int ConfigurationsOf(const VYKISpecObject_var& feature) {
  VYKIAlgorithmConfiguration_var configuration(feature);
  return configuration ? configuration->GetConfigurationCount() : -1;
}

// ===== Creation and registration.

TEST_F(PublicFactory, AskingAContainerOpensTheMainCatalogOnItOnce) {
  // The journal starts before the first handle is made, because converting the container to
  // VYKIHUXFactory_var is itself what creates the factory and opens the catalog.
  Part part;
  vyktest::Journal journal;
  EXPECT_FALSE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
  VYKIHUXFactory_var factory(part.cont);
  ASSERT_TRUE(factory);
  EXPECT_EQ(journal.Lines(), Lines{"VYKICatalogManager::OpenCatalog(VYKFeatCont; VYKHybridShape.feat, VYKIContainer)"});
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));

  // One factory per container: asking again, from the container or from the factory itself,
  // opens nothing more.
  VYKIHUXFactory_var again(part.cont);
  // The cast to VYKBaseUnknown* makes this handle ask the object for the interface, as it would
  // for a container, instead of just copying the handle next to it.
  VYKIHUXFactory_var fromItself(static_cast<VYKBaseUnknown*>(factory.Get()));
  EXPECT_EQ(again.Get(), factory.Get());
  EXPECT_EQ(fromItself.Get(), factory.Get());
  EXPECT_EQ(journal.Lines().size(), 1u);
  // The factory stands for its container.
  EXPECT_EQ(VYKIContainer_var(factory).Get(), part.cont.Get());

  // A second document has its own container, so it gets its own factory and its own opening. The
  // journal has run since before the first request, hence a total of 2 and not 1.
  Part other;
  VYKIHUXFactory_var otherFactory(other.cont);
  EXPECT_NE(otherFactory.Get(), factory.Get());
  EXPECT_EQ(journal.Lines("VYKICatalogManager").size(), 2u);
}

// A factory whose catalog could not be opened would make nothing ever: none is left on the
// container, and the next request opens the catalog and makes the factory.
TEST_F(PublicFactory, AFailedOpeningLeavesNoFactoryAndTheNextRequestTriesAgain) {
  Part part;
  {
    // The plan lives only in this block. The request made after it runs without the injected
    // fault, in the same container, and shows that the failed attempt left nothing there to block
    // it.
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKICatalogManager::OpenCatalog");
    VYKError* err = vyktest::CatchPlatformError([&] { VYKIHUXFactory_var factory(part.cont); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    err->Flush();
  }
  VYKIHUXFactory_var factory(part.cont);
  ASSERT_TRUE(factory);
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
  // A handle that is not empty would not prove enough: making a feature shows that the retried
  // factory really finds its start-ups in the catalog.
  EXPECT_TRUE(factory->CreateZeroDim());
}

// The factory classes of the library enter the dictionary in this order, before any other
// registration of the library.
struct FactoryRow {
  // Counts from 1 and doubles as an index: the test reads kFactoryRows[order - 1], so the rows
  // must stay sorted with no gap. Order 4 reads element 3, VYKHUXMaskFactoryExt.
  int order;
  const char* className;
  const char* interfaceName;
};
const FactoryRow kFactoryRows[] = {
    {1, "VYKHUXFactory", "VYKIHUXFactory"},
    {2, "VYKHUXFactoryInternal", "VYKIHUXFactoryInternal"},
    {3, "VYKHUXGeomInstantiateInContainer", "VYKIHUXGeomInstantiateInContainer"},
    {4, "VYKHUXMaskFactoryExt", "VYKIHUXMaskFactory"},
    {5, "VYKHUXMultiSelFactory", "VYKIHUXMultiSelFactory"},
    {6, "VYKHUXPrivateFactory", "VYKIHUXPrivateFactory"},
    {7, "VYKHUXReferencesFactoryExt", "VYKIHUXReferencesFactory"},
    {8, "VYKHUXWorkingSupportFactoryExt", "VYKIHUXWorkingSupportFactory"},
    {9, "VYKHUXWorkingSupportSubElemsFactoryExt", "VYKIHUXWorkingSupportSubElemsFactory"},
    {10, "VYKTezFactoryOfHUXFeatures", "VYKIMmiFactoryOfHUXFeatures"},
};
// Built by now: the other rows come with the classes.
const int kBuiltOrders[] = {1, 4, 6, 7, 8};

// Dictionary entries come from several libraries, and this keeps those of HUXModel. An empty name
// is not looked up, and a class without a metaclass counts as foreign.
bool IsLibraryClass(const std::string& className) {
  VYKMetaClass* meta = className.empty() ? nullptr : fct_FindMetaObject(className.c_str());
  return meta && std::string(meta->GetLibraryName()) == "HUXModel";
}

// Needs no document, since it reads only the dictionary and the metaclasses, and so it does not
// use the audited fixture.
TEST(FactoryRegistrations, ComeFirstInTheirOrderWithTheirMetaclassFields) {
  std::vector<VYKDictionaryEntry> library;
  // The filter keeps the dictionary's order, which the test relies on: position i in library is
  // the i-th registration of this library, whatever other libraries registered in between.
  for (const VYKDictionaryEntry& e : VYKListDictionary())
    if (IsLibraryClass(e.className)) library.push_back(e);

  std::vector<const FactoryRow*> built;
  for (int order : kBuiltOrders) built.push_back(&kFactoryRows[order - 1]);
  // Guards the indexing below. More entries than factory rows are welcome, as the other classes of
  // the library follow; only the first ones are compared.
  ASSERT_GE(library.size(), built.size());
  for (size_t i = 0; i < built.size(); ++i) {
    // The expected position is counted among the built rows, not taken from the order field. With
    // orders 1, 4, 6, 7, 8, the row of order 4 must be the second registration, at i = 1.
    const FactoryRow& row = *built[i];
    const VYKDictionaryEntry& e = library[i];
    SCOPED_TRACE(row.className);
    EXPECT_EQ(e.className, row.className) << "registration " << i + 1 << " of the library";
    EXPECT_EQ(e.lateType, "VYKFeatCont");
    EXPECT_EQ(e.interfaceName, row.interfaceName);
    EXPECT_NE(e.create, nullptr);
    EXPECT_EQ(e.condition, nullptr);
    EXPECT_EQ(e.flag, 1);

    // The dictionary entry and the metaclass describe the same extension separately, so both are
    // checked: the base must be the interface named in the row, and the extended type the
    // container type that the entry registers.
    VYKMetaClass* meta = fct_FindMetaObject(row.className);
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetClassKind(), 4);
    ASSERT_NE(meta->GetBase(), nullptr);
    EXPECT_STREQ(meta->GetBase()->GetClassName(), row.interfaceName);
    EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKFeatCont"});
    EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
    EXPECT_TRUE(meta->IsAKindOf(row.interfaceName));
  }
  // The rows not built have no class yet, and so no registration.
  for (const FactoryRow& row : kFactoryRows) {
    // Order 2 is not in kBuiltOrders, so VYKHUXFactoryInternal must have no metaclass. Adding one
    // of these classes makes this loop fail until its order joins kBuiltOrders, which then brings
    // it under the order check above.
    bool isBuilt = std::find(std::begin(kBuiltOrders), std::end(kBuiltOrders), row.order) != std::end(kBuiltOrders);
    if (!isBuilt) {
      EXPECT_EQ(fct_FindMetaObject(row.className), nullptr) << row.className << " is built: add its row";
    }
  }
  EXPECT_EQ(fct_FindMetaObject("VYKHUXFactory")->GetInstanceSize(), sizeof(VYKHUXFactory));
}

// Calls the creation function directly, where the other tests go through a handle. A null
// container gives null, and the object made for a real one must be what a later handle on that
// container finds, not a second factory.
TEST_F(PublicFactory, TheRegisteredCreationFunctionMakesTheFactoryOnTheContainer) {
  Part part;
  EXPECT_EQ(CreateBOAVYKIHUXFactoryVYKHUXFactory(nullptr, IID_VYKIHUXFactory), nullptr);
  VYKBaseUnknown* made = CreateBOAVYKIHUXFactoryVYKHUXFactory(part.cont, IID_VYKIHUXFactory);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->IsA(), "VYKHUXFactory");
  EXPECT_TRUE(made->IsAKindOf("VYKIHUXFactory"));
  EXPECT_EQ(VYKIHUXFactory_var(part.cont).Get(), VYKIHUXFactory_var(made).Get()) << "the one factory of the container";
  EXPECT_TRUE(VYKICatalogManager_var(part.cont)->IsCatalogOpen("VYKHybridShape.feat"));
}

// ===== The dimension creators.

struct DimensionCase {
  // The creator is held as a pointer to member, so that one loop can run all the rows with their
  // own expected journal.
  const char* name;
  VYKISpecObject_var (VYKIHUXFactory::*create)();
  const char* lateType;
  Lines journal;  // after the factory was made
  // The call whose error reaches the caller as raised, through no handler of the creator.
  const char* unhandled;
};

// Each input-less feature is instantiated, marked a datum (top field of "VisuGraph" 2, that
// is 0x20000000) and configured: the zero- and one-dimensional ones through the datum mode
// before the configuration, the surface through its own datum behaviour, the volume by the
// private factory (made on this first request, it opens the catalog on its container).
const DimensionCase kDimensionCases[] = {
    {"CreateZeroDim",
     &VYKIHUXFactory::CreateZeroDim,
     "HUXZeroDim",
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXZeroDim, VYKHybridShape.feat, )",
      "VYKISurfacicDatumBehavior::SetDatum(HUXZeroDim.1)",
      "VYKISpecAttrAccess::SetInteger(HUXZeroDim.1; VisuGraph, 536870912, 0)",
      "VYKIAlgorithmConfiguration::InitConfiguration(HUXZeroDim.1)"},
     ""},
    {"CreateMonoDim",
     &VYKIHUXFactory::CreateMonoDim,
     "HUXMonoDim",
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXMonoDim, VYKHybridShape.feat, )",
      "VYKISurfacicDatumBehavior::SetDatum(HUXMonoDim.1)",
      "VYKISpecAttrAccess::SetInteger(HUXMonoDim.1; VisuGraph, 536870912, 0)",
      "VYKIAlgorithmConfiguration::InitConfiguration(HUXMonoDim.1)"},
     ""},
    {"CreateBiDim",
     &VYKIHUXFactory::CreateBiDim,
     "HUXBiDim",
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXBiDim, VYKHybridShape.feat, )",
      "VYKISurfacicDatumBehavior::SetDatumMode(HUXBiDim.1; 1)",
      "VYKISpecAttrAccess::SetInteger(HUXBiDim.1; VisuGraph, 536870912, 0)",
      "VYKIAlgorithmConfiguration::InitConfiguration(HUXBiDim.1)"},
     ""},
    {"CreateTriDim",
     &VYKIHUXFactory::CreateTriDim,
     "HUXTriDim",
     {"VYKICatalogManager::OpenCatalog(VYKFeatCont; VYKHybridShape.feat, VYKIContainer)",
      "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXTriDim, VYKHybridShape.feat, )",
      "VYKISurfacicDatumBehavior::SetDatum(HUXTriDim.1)",
      "VYKISpecAttrAccess::SetInteger(HUXTriDim.1; VisuGraph, 536870912, 0)",
      "VYKIAlgorithmConfiguration::InitConfiguration(HUXTriDim.1)"},
     "VYKICatalogManager::OpenCatalog"},
};

// The factory is made before the journal starts, so its own catalog opening is not recorded. The
// OpenCatalog line in the row of CreateTriDim therefore belongs to the private factory.
TEST_F(PublicFactory, DimensionCreatorsMakeConfiguredDatums) {
  for (const DimensionCase& c : kDimensionCases) {
    SCOPED_TRACE(c.name);
    // A new document for each row makes the instance names start at .1 again, as the expected
    // lines need, and leaves the private factory unmade until CreateTriDim asks for it.
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    vyktest::Journal journal;
    // The handle is dereferenced first because a pointer to member is applied here to the
    // interface object, not to the handle; the outer parentheses are needed since the call binds
    // tighter than .* does.
    VYKISpecObject_var feature = ((*factory).*c.create)();
    ASSERT_TRUE(feature);
    EXPECT_EQ(journal.Lines(), c.journal);
    EXPECT_EQ(feature->GetType().ToStdString(), c.lateType);
    // The value written to VisuGraph, 536870912, is 2 << 28, which is the field value 2. The
    // service answers 1 for such a feature, so the two numbers are not meant to match.
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(feature), 1) << "a datum";
    EXPECT_EQ(ConfigurationsOf(feature), 1);
  }
}

// A missing start-up is no error for the creators: they return an empty handle and raise nothing.
// The one journal line shows that the datum, VisuGraph and configuration steps are all skipped, as
// there is no feature to apply them to.
TEST_F(PublicFactory, DimensionCreatorsGiveAnEmptyResultForAMissingStartUp) {
  for (const DimensionCase& c : kDimensionCases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    VYKIHUXPrivateFactory_var madeBefore(part.cont);  // so that only the creator's own calls are seen
    vyktest::FaultPlan plan;
    plan.HideStartUp(c.lateType);
    vyktest::Journal journal;
    VYKISpecObject_var feature;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { feature = ((*factory).*c.create)(); }), nullptr);
    EXPECT_FALSE(feature);
    EXPECT_EQ(journal.Lines(), Lines{"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " +
                                     std::string(c.lateType) + ", VYKHybridShape.feat, )"});
  }
}

// CreateTriDim leaves the volume to the private factory. When the container refuses that interface
// the result is empty, with no error and without falling back on an instantiation of its own.
TEST_F(PublicFactory, TheVolumeNeedsThePrivateFactory) {
  Part part;
  VYKIHUXFactory_var factory(part.cont);
  vyktest::FaultPlan plan;
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  vyktest::Journal journal;
  EXPECT_FALSE(factory->CreateTriDim());
  EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
}

// An error injected at each platform call of a dimension creator reaches the caller: a
// platform error as the same object, thrown on by a handler (and so without a place of its
// own) unless it is raised where the creator has no try block (the volume's private factory
// being made); anything else untouched. The references taken on the way are released.
TEST_F(PublicFactory, FaultsOfTheDimensionCreatorsReachTheCaller) {
  // Each journal line of a row names one call to break, once with a platform error and once with a
  // foreign exception: 4 + 4 + 4 + 5 lines, twice, make 34 runs. A step added to a creator is
  // covered as soon as its line is in the table.
  for (const DimensionCase& c : kDimensionCases) {
    for (size_t i = 0; i < c.journal.size(); ++i) {
      // Cuts the line at the first parenthesis, so "VYKISpecAttrAccess::SetInteger(HUXZeroDim.1;
      // VisuGraph, 536870912, 0)" gives "VYKISpecAttrAccess::SetInteger", the form the fault plan
      // takes.
      const std::string operation = c.journal[i].substr(0, c.journal[i].find('('));
      for (bool foreign : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + " at " + operation + (foreign ? ", foreign" : ""));
        // Declared outside the inner block so that the part, the factory and the plan are gone
        // when Leaked is read. Read any earlier, it would count objects that are still rightly in
        // use.
        vyktest::LiveObjectAudit local;
        {
          Part part;
          // Must come before the plan: making the factory opens the catalog too, and a fault on
          // OpenCatalog would strike here instead of in CreateTriDim. For the same reason the
          // message below says call 1.
          VYKIHUXFactory_var factory(part.cont);
          vyktest::FaultPlan plan;
          if (foreign) {
            plan.ThrowForeignOnCall(operation);
            EXPECT_THROW(((*factory).*c.create)(), std::runtime_error);
          } else {
            plan.RaiseOnCall(operation);
            VYKError* err = vyktest::CatchPlatformError([&] { ((*factory).*c.create)(); });
            ASSERT_NE(err, nullptr);
            EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
            EXPECT_EQ(std::string(err->GetMessageText()), "injected fault in " + operation + " (call 1)");
            // The first three rows hold an empty name here, which equals no operation, so each of
            // their errors must come through a handler. In the row of CreateTriDim only the first
            // line, OpenCatalog, matches.
            if (operation == c.unhandled) {
              EXPECT_STRNE(err->GetSourceFile(), "") << "as raised";
            } else {
              EXPECT_STREQ(err->GetSourceFile(), "") << "thrown on by a handler";
            }
            err->Flush();
          }
        }
        EXPECT_EQ(local.Leaked(), 0);
      }
    }
  }
}

// ===== The datum forwarding.

TEST_F(PublicFactory, ForwardToDatumHandsDataToTheDatumAndItsStatusBack) {
  Part part;
  VYKIHUXFactory_var factory(part.cont);
  VYKISpecObject_var point = factory->CreateZeroDim();
  // Made now, outside the journal, to serve below as a feature that has no datum interface.
  VYKISpecObject_var inner = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXInternal", part.cont);
  int payload = 7;
  {
    vyktest::Journal journal;
    // The pointer is handed over as it is: the datum gives back the address of payload itself, not
    // a copy of the 7, along with the value 3.
    EXPECT_EQ(factory->ForwardToDatum(point, &payload, 3), S_OK);
    EXPECT_EQ(journal.Lines(), Lines{"VYKIHUXDatum::SetDatumData(HUXZeroDim.1; data, 3)"});
    void* data = nullptr;
    int value = 0;
    VYKIHUXDatum_var(point)->GetDatumData(data, value);
    EXPECT_EQ(data, &payload);
    EXPECT_EQ(value, 3);
  }
  // The datum's own status comes back, whatever it is.
  EXPECT_EQ(factory->ForwardToDatum(point, nullptr, 4), E_INVALIDARG);

  struct NoDatum {
    const char* name;
    VYKBaseUnknown_var object;
  };
  vyktest::FaultPlan plan;
  // This one is made by a datum creator and loses the interface only through the plan, so it tests
  // the refusal and not the type of the feature.
  VYKISpecObject_var refusing = factory->CreateMonoDim();
  plan.Refuse(refusing, "VYKIHUXDatum");
  const NoDatum noDatum[] = {
      {"empty", VYKBaseUnknown_var()},
      {"an inner feature", inner},
      {"the container", part.cont},
      {"a feature that refuses it", refusing},
  };
  for (const NoDatum& c : noDatum) {
    SCOPED_TRACE(c.name);
    vyktest::Journal journal;
    // An empty object and an object without the interface get the same E_FAIL. The payload is
    // valid in every case, so the status cannot come from the datum, whose own E_INVALIDARG was
    // seen above.
    EXPECT_EQ(factory->ForwardToDatum(c.object, &payload, 1), E_FAIL);
    EXPECT_TRUE(journal.Calls("VYKIHUXDatum").empty());
  }
}

// Unlike the dimension creators, this operation has no handler. The source file tells the two
// apart: an error thrown on by a handler has lost it, while one that passes straight through still
// names the place where it was raised.
TEST_F(PublicFactory, ForwardToDatumCatchesNothing) {
  Part part;
  VYKIHUXFactory_var factory(part.cont);
  VYKISpecObject_var point = factory->CreateZeroDim();
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKIHUXDatum::SetDatumData");
  int payload = 0;
  VYKError* err = vyktest::CatchPlatformError([&] { factory->ForwardToDatum(point, &payload, 0); });
  ASSERT_NE(err, nullptr);
  EXPECT_STRNE(err->GetSourceFile(), "") << "reaches the caller as raised, through no handler";
  err->Flush();
}

// ===== The instantiation step and the design concept.

struct InstanciationCase {
  const char* name;
  const char* typeName;
  bool partHasConcept;
  bool hideStartUp;
  Lines journal;  // from the instantiation on
  bool takesConcept;
};

// The part and its concept are read before the new direction is tested for being empty. That is
// why the direction that was not made still shows GetPart and GetConcept, and has the same journal
// as a part without concept plus only the hidden start-up to tell them apart.
const InstanciationCase kInstanciationCases[] = {
    {"a direction of a part with a concept",
     "HUXDirection",
     true,
     false,
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXDirection, VYKHybridShape.feat, )",
      "VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)",
      "VYKIKRVConceptManager::SetConcept(HUXDirection.1; HUXInternal.1, 0)"},
     true},
    {"a direction of a part without concept",
     "HUXDirection",
     false,
     false,
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXDirection, VYKHybridShape.feat, )",
      "VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)"},
     false},
    {"a direction that was not made",
     "HUXDirection",
     true,
     true,
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXDirection, VYKHybridShape.feat, )",
      "VYKIPrtContainer::GetPart(VYKFeatCont)", "VYKIKRVConceptManager::GetConcept(MechanicalPart.1; 0)"},
     false},
    {"a point: only the direction takes the concept",
     "HUXPoint",
     true,
     false,
     {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXPoint, VYKHybridShape.feat, )"},
     false},
};

TEST_F(PublicFactory, InstanciateFeatureGivesANewDirectionTheConceptOfItsPart) {
  for (const InstanciationCase& c : kInstanciationCases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    // Made before the journal starts, and the first of its type in the document, which gives the
    // name HUXInternal.1 expected in the SetConcept line.
    VYKISpecObject_var designConcept = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXInternal", part.cont);
    VYKISpecObject_var thePart = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(part.cont)->GetPart());
    // Also ahead of the journal, so that the one SetConcept recorded is the one on the direction,
    // not this one on the part.
    if (c.partHasConcept) VYKIKRVConceptManager_var(thePart)->SetConcept(designConcept, 0);
    vyktest::FaultPlan plan;
    if (c.hideStartUp) plan.HideStartUp(c.typeName);
    vyktest::Journal journal;
    VYKISpecObject_var feature = ImplOf(factory)->InstanciateFeature(c.typeName);
    EXPECT_EQ(journal.Lines(), c.journal);
    // The result may be empty only where the start-up is hidden. A missing concept must not cost
    // the caller the direction.
    EXPECT_EQ(!feature, c.hideStartUp);
    if (!feature) continue;
    EXPECT_EQ(feature->GetType().ToStdString(), c.typeName);
    VYKBaseUnknown_var held;
    VYKIKRVConceptManager_var(feature)->GetConcept(held, 0);
    // Where no concept was given, held stays empty and differs from designConcept, so the
    // comparison is false, as takesConcept expects. Both sides are compared as VYKBaseUnknown
    // pointers.
    EXPECT_EQ(held.Get() == static_cast<VYKBaseUnknown*>(designConcept.Get()), c.takesConcept);
  }
}

TEST_F(PublicFactory, TheConceptStepEndsQuietlyOnAMissingInterface) {
  struct Case {
    const char* name;
    // One flag is set in each row, so each missing link is tried alone. The order is part,
    // container, direction: the first row, false, true, false, refuses the container.
    bool refusePart, refuseContainer, refuseDirection;
  };
  const Case cases[] = {
      {"a container that is no part container", false, true, false},
      {"a part without concept manager", true, false, false},
      {"a direction without concept manager", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    VYKISpecObject_var designConcept = VYKTezFactoryUtilities::InstanciateHUXStartUp("HUXInternal", part.cont);
    VYKISpecObject_var thePart = VYKISpecObject_var::Adopt(VYKIPrtContainer_var(part.cont)->GetPart());
    // The part does hold a concept in every row. Without it, SetConcept would be absent for that
    // reason, and the refusals would prove nothing.
    VYKIKRVConceptManager_var(thePart)->SetConcept(designConcept, 0);
    vyktest::FaultPlan plan;
    if (c.refuseContainer) plan.Refuse(part.cont, "VYKIPrtContainer");
    if (c.refusePart) plan.Refuse(thePart, "VYKIKRVConceptManager");
    // Refused by type and not by object, because the direction does not exist until
    // InstanciateFeature makes it.
    if (c.refuseDirection) plan.RefuseForType("HUXDirection", "VYKIKRVConceptManager");
    vyktest::Journal journal;
    VYKISpecObject_var direction;
    EXPECT_EQ(vyktest::CatchPlatformError([&] { direction = ImplOf(factory)->InstanciateFeature("HUXDirection"); }),
              nullptr);
    // The concept is an extra: whichever interface is missing, the direction is still made and
    // returned, and no error is raised.
    ASSERT_TRUE(direction);
    EXPECT_TRUE(journal.Calls("VYKIKRVConceptManager::SetConcept").empty());
  }
}

// ===== The inherit-graphic-properties step.

// The step answers the copy node's own status, or S_FALSE.
enum class Status { CopyNode, False };
// One row sets the state of the settings and the kind of feature, and gives the calls expected
// from them. With settings false the settings object is closed before the step runs.
struct InheritCase {
  const char* name;
  bool settings;
  int mode;
  const char* lateType;  // "" for an empty feature
  Status status;
  Lines journal;
};

// The setting is read before the feature is looked at, so an empty feature still shows the
// GetInheritGPMode call. Only where the settings themselves are missing does the journal stop
// after GetHUXSettings.
const InheritCase kInheritCases[] = {
    {"on, a transformation",
     true,
     1,
     "HUXSymmetry",
     Status::CopyNode,
     {"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()",
      "VYKISpecAttrAccess::SetInteger(HUXSymmetry.1; CopyNode, 1, 0)"}},
    {"any mode but 0 is on",
     true,
     2,
     "HUXTranslate",
     Status::CopyNode,
     {"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()",
      "VYKISpecAttrAccess::SetInteger(HUXTranslate.1; CopyNode, 1, 0)"}},
    {"on, a feature without copy node",
     true,
     1,
     "HUXPoint",
     Status::False,
     {"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()"}},
    {"on, an empty feature",
     true,
     1,
     "",
     Status::False,
     {"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()"}},
    {"off",
     true,
     0,
     "HUXSymmetry",
     Status::False,
     {"VYKHUXSettings::GetHUXSettings()", "VYKHUXSettings::GetInheritGPMode()"}},
    {"missing", false, 1, "HUXSymmetry", Status::False, {"VYKHUXSettings::GetHUXSettings()"}},
};

TEST_F(PublicFactory, ApplyInheritGPModeFollowsTheSetting) {
  for (const InheritCase& c : kInheritCases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    VYKISpecObject_var feature;
    if (*c.lateType) feature = VYKTezFactoryUtilities::InstanciateHUXStartUp(c.lateType, part.cont);
    // The mode goes in while the settings are still open, and only then are they closed if the row
    // asks for it. Changing the order would call SetInheritGPMode on settings that are gone.
    VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(c.mode);
    if (!c.settings) VYKHUXSettings::CloseHUXSettings();
    vyktest::Journal journal;
    const HRESULT status = ImplOf(factory)->ApplyInheritGPMode(feature);
    EXPECT_EQ(journal.Lines(), c.journal);
    if (c.status == Status::False) {
      EXPECT_EQ(status, S_FALSE);
    } else {
      // The copy node's status is that of its attribute write, made where it was written.
      const VYKError::ReturnRecord* record = VYKError::GetReturnRecord(status);
      // This status is not a plain constant: it leads to a record of the return that made it. The
      // test therefore looks the record up for success, then compares with the status of a direct
      // SetCopyNode(1) on the same node.
      ASSERT_NE(record, nullptr);
      EXPECT_TRUE(record->success);
      EXPECT_EQ(status, VYKISurfacicCopyNode_var(feature)->SetCopyNode(1));
    }
    // The point is left out because it has no copy node, and the empty feature because there is
    // nothing to read. Elsewhere -1 is the value found when the step did not write.
    if (!!feature && std::string(c.lateType) != "HUXPoint") {
      EXPECT_EQ(IntegerOf(feature, "CopyNode"), c.status == Status::CopyNode ? 1 : -1);
    }
    // The settings are shared by all tests and outlive the part. They are opened again and the
    // mode is set back to 0, so that neither a closed object nor a mode of 2 reaches the next row
    // or test.
    VYKHUXSettings::OpenHUXSettings();
    VYKHUXSettings::GetHUXSettings()->SetInheritGPMode(0);
  }
}

// ===== The families not built yet.

struct LaterCase {
  // The lambdas of the table capture nothing, which lets them convert to this plain function
  // pointer. The element is passed in so that the operations taking inputs get a real feature.
  const char* name;
  void (*call)(VYKIHUXFactory* factory, VYKISpecObject_var element);
};

const LaterCase kLaterCases[] = {
    {"CreateIntersect", [](VYKIHUXFactory* f, VYKISpecObject_var e) { f->CreateIntersect(e, e, 0, 0); }},
    {"CreateLoftEmpty", [](VYKIHUXFactory* f, VYKISpecObject_var) { f->CreateLoftEmpty(); }},
    {"CreateTrim", [](VYKIHUXFactory* f, VYKISpecObject_var e) { f->CreateTrim(e, 0, e, 1); }},
    {"CreateHealingBodies",
     [](VYKIHUXFactory* f, VYKISpecObject_var e) {
       // A list with one real feature, so that the call does not fail over an empty list.
       VYKListValVYKISpecObject_var bodies;
       bodies.Append(e);
       f->CreateHealingBodies(bodies);
     }},
    {"CreateMidSurface",
     [](VYKIHUXFactory* f, VYKISpecObject_var) {
       VYKIHUXMidSurface_var out;
       f->CreateMidSurface(out);
     }},
    {"CreateSplit", [](VYKIHUXFactory* f, VYKISpecObject_var e) { f->CreateSplit(e, e, 1); }},
};

TEST_F(PublicFactory, OperationsOfLaterFamiliesRaiseNotYetImplementedAfterTheTraceHook) {
  std::vector<int> lines;
  for (const LaterCase& c : kLaterCases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKIHUXFactory_var factory(part.cont);
    // Made before the journal starts; otherwise its instantiation and datum calls would stand
    // beside the hook line that must be alone.
    VYKISpecObject_var element = factory->CreateZeroDim();
    vyktest::Journal journal;
    VYKError* err = vyktest::CatchPlatformError([&] { c.call(factory, element); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKMfErrNotYetImplemented"));
    const std::string file = err->GetSourceFile();
    const int line = err->GetSourceLine();
    // Searched for within the name, since the recorded source file may carry a path in front.
    EXPECT_NE(file.find("VYKHUXFactoryLater.def"), std::string::npos) << file;
    EXPECT_GT(line, 0);
    // The expected line is built from the error's own file and line, so the hook must have been
    // told the very place from which the error is then raised.
    EXPECT_EQ(journal.Lines(),
              Lines{"VYKMmrBftier::ZyvaMmrBftier(VYKMfRaise; 33339, " + std::to_string(line) + ", " + file + ")"})
        << "the hook, then nothing made";
    lines.push_back(line);
    err->Flush();
  }
  // Each operation raises from its own row.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
}

}  // namespace
