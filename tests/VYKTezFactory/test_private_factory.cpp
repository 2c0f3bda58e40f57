// The private factory: its metaclass and creation (which opens the main catalog), the six
// kind makers over every index of every family, the second object of the unspecified sweep,
// the tri-dimensional datum, platform errors thrown on without a leak, and the operations
// that are not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKFillDictionary.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKIDocument.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKMetaClass.h"
#include "VYKMfErrNotYetImplemented.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "factory_test_support.h"

namespace {

// These two names serve both as text to filter the journal by and as the operation a FaultPlan
// makes fail, so they must match the journaled spelling exactly, including "Instanciate".
constexpr const char* kStartUp = "VYKIKRVFeatureFactory::InstanciateStartUp";
constexpr const char* kConfigure = "VYKIAlgorithmConfiguration::InitConfiguration";

// Each test declares its Part before the factory and feature handles. C++ destroys locals in
// reverse order, so those handles are released before the document closes.
struct Part : hux_test::Document {
  // A derived destructor's body runs before the base is destroyed, so doc is still usable here.
  ~Part() { doc->Close(); }

  // The container's private factory, as the dictionary makes it.
  VYKIHUXPrivateFactory_var Factory() { return VYKIHUXPrivateFactory_var(cont); }
  // ListFeatures hands back a heap-allocated list through its argument, and the unique_ptr deletes
  // it on return. A list left null counts as zero features. Tests compare this count before and
  // after a call to see whether a feature stayed behind.
  int FeatureCount() {
    VYKListValVYKISpecObject_var* list = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(list);
    std::unique_ptr<VYKListValVYKISpecObject_var> owned(list);
    return owned ? owned->Size() : 0;
  }
};

// Builds the full journal line for one instantiation. For "HUXTriDim" it gives
// "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXTriDim, VYKHybridShape.feat, )". The
// last argument is empty, so the comma and space before the closing bracket belong to the expected
// text.
std::string StartUpLine(const std::string& lateType) {
  return std::string(kStartUp) + "(VYKFeatCont; " + lateType + ", VYKHybridShape.feat, )";
}

using factory_test::LinesOf;
// The middle entry stops at "::", so it selects by interface and not by one method: an unexpected
// extra call on the datum behaviour would show up in the compared lines too.
const std::vector<std::string> kTriDimProtocol = {kStartUp, "VYKISurfacicDatumBehavior::", kConfigure};

struct PrivateFactory : hux_test::AuditedTest {};

TEST(PrivateFactoryClass, MetaclassNamesTheContainerTheInterfaceAndTheLibrary) {
  VYKMetaClass* meta = VYKHUXPrivateFactory::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "VYKHUXPrivateFactory");
  EXPECT_EQ(meta->GetClassKind(), 4);
  EXPECT_EQ(meta->GetBase(), VYKIHUXPrivateFactory::MetaObject());
  // Comparing the whole vector also fails if a second extended type is added, not only if
  // VYKFeatCont goes missing.
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKFeatCont"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  // The class has no field of its own: its size is that of the interface's object layout.
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(VYKHUXPrivateFactory));
  // Adding a data member that enlarges the implementation class breaks this equality.
  EXPECT_EQ(sizeof(VYKHUXPrivateFactory), sizeof(VYKIHUXPrivateFactory));
}

TEST(PrivateFactoryClass, IsRegisteredOnceForTheFeatureContainer) {
  hux_test::ExpectRegisteredOnce("VYKHUXPrivateFactory", "VYKFeatCont", "VYKIHUXPrivateFactory",
                                 &CreateBOAVYKIHUXPrivateFactoryVYKHUXPrivateFactory);
}

// The journal starts after the Part is built, so catalog calls made while setting up the document
// are not counted against the factory.
TEST_F(PrivateFactory, CreationOpensTheMainCatalogOnceForItsContainer) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXPrivateFactory_var first = part.Factory();
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->IsA(), "VYKHUXPrivateFactory");
  // Sharing one implementation object is what shows the factory to be attached to this container
  // and not to be a free-standing object.
  EXPECT_EQ(first->GetImpl(), part.cont->GetImpl()) << "an extension of the container";
  EXPECT_EQ(
      journal.Lines("VYKICatalogManager"),
      std::vector<std::string>{"VYKICatalogManager::OpenCatalog(VYKFeatCont; VYKHybridShape.feat, VYKIContainer)"});

  journal.Clear();
  VYKIHUXPrivateFactory_var again = part.Factory();
  // The pointer comparison is meaningful because first still holds its factory: the address cannot
  // have been freed and reused. The same holds for the inequality with the second container's
  // factory below.
  EXPECT_EQ(again.Get(), first.Get()) << "one factory per container";
  EXPECT_TRUE(journal.Lines("VYKICatalogManager").empty()) << "the catalog is opened when the factory is made";

  Part other;
  journal.Clear();
  VYKIHUXPrivateFactory_var second = other.Factory();
  ASSERT_TRUE(second);
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_EQ(journal.Lines("VYKICatalogManager").size(), 1u) << "each container opens the catalog for itself";
}

// A catalog that could not be opened leaves no factory: the next request makes one and opens
// the catalog then, instead of finding a factory whose start-ups are missing.
TEST_F(PrivateFactory, AFailedOpeningLeavesNoFactoryAndTheNextRequestTriesAgain) {
  Part part;
  {
    // The plan lives only in this inner block, so the injected fault is gone before the second
    // request, which must succeed.
    vyktest::FaultPlan plan;
    plan.RaiseOnCall("VYKICatalogManager::OpenCatalog");
    VYKError* err = vyktest::CatchPlatformError([&] { part.Factory(); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    // The key is read before Flush, and err is not used afterwards.
    err->Flush();
  }
  vyktest::Journal journal;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  ASSERT_TRUE(factory);
  EXPECT_EQ(journal.Lines("VYKICatalogManager").size(), 1u);
  EXPECT_TRUE(factory->CreatePointTypeObject(0)) << "the start-ups are there";
}

TEST_F(PrivateFactory, ACreationThatCannotReachItsContainerStillMakesTheFactory) {
  Part part;
  vyktest::FaultPlan plan;
  // Refuse takes one existing object, the container, and withholds a single interface from it.
  // Without VYKIContainer the creation skips the catalog call but still delivers a factory.
  plan.Refuse(part.cont, "VYKIContainer");
  vyktest::Journal journal;
  VYKIHUXPrivateFactory_var made = part.Factory();
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "VYKHUXPrivateFactory");
  EXPECT_TRUE(journal.Lines("VYKICatalogManager").empty());
}

// The index tables of the six families, index by index.
using Maker = VYKISpecObject_var (VYKIHUXPrivateFactory::*)(int);
// One row of the table-driven test. An index absent from kinds is itself an expectation: the maker
// must then return an empty handle and leave the container unchanged.
struct Family {
  const char* name;
  Maker make;
  std::map<int, std::string> kinds;
};
// The gaps matter as much as the entries. Points jump from 6 to 29, so 7 to 28 must give nothing.
// Index 30 gives HUXInternal for points, lines, planes and circles, but sweeps and fillets have no
// such entry, and 29 is valid for points alone.
const std::vector<Family> kFamilies = {
    {"points",
     &VYKIHUXPrivateFactory::CreatePointTypeObject,
     {{0, "HUXPointCoord"},
      {1, "HUXPointOnSurface"},
      {2, "HUXPointOnCurve"},
      {3, "HUXPointOnPlane"},
      {4, "HUXPointCenter"},
      {5, "HUXPointTangent"},
      {6, "HUXPointBetween"},
      {29, "HUXInternal"},
      {30, "HUXInternal"}}},
    {"lines",
     &VYKIHUXPrivateFactory::CreateLineTypeObject,
     {{0, "HUXLinePtPt"},
      {1, "HUXLinePtDir"},
      {2, "HUXLineAngle"},
      {3, "HUXLineTangency"},
      {4, "HUXLineNormal"},
      {5, "HUXLineBiTangent"},
      {6, "HUXLineBisecting"},
      {30, "HUXInternal"}}},
    {"planes",
     &VYKIHUXPrivateFactory::CreatePlaneTypeObject,
     {{0, "HUXPlaneEquation"},
      {1, "HUXPlane3Points"},
      {2, "HUXPlane2Lines"},
      {3, "HUXPlane1Line1Pt"},
      {4, "HUXPlane1Curve"},
      {5, "HUXPlaneTangent"},
      {6, "HUXPlaneNormal"},
      {7, "HUXPlaneOffset"},
      {8, "HUXPlaneOffsetPt"},
      {9, "HUXPlaneAngle"},
      {10, "HUXPlaneMean"},
      {11, "HUXPlaneBetween"},
      {30, "HUXInternal"}}},
    {"circles",
     &VYKIHUXPrivateFactory::CreateCircleTypeObject,
     {{0, "HUXCircleCtrRad"},
      {1, "HUXCircleCtrPt"},
      {2, "HUXCircle2PointsRad"},
      {3, "HUXCircle3Points"},
      {4, "HUXCircleBitangentRad"},
      {5, "HUXCircleBitangentPt"},
      {6, "HUXCircleTritangent"},
      {7, "HUXCircleCenterTangent"},
      {8, "HUXCircleCenterAxis"},
      {30, "HUXInternal"}}},
    {"sweeps",
     &VYKIHUXPrivateFactory::CreateSweepTypeObject,
     {{0, "HUXSweepUnspec"}, {1, "HUXSweepSegment"}, {2, "HUXSweepCircle"}, {3, "HUXSweepConic"}}},
    {"fillets",
     &VYKIHUXPrivateFactory::CreateFilletTypeObject,
     {{0, "HUXFilletBiTangent"}, {1, "HUXFilletTriTangent"}}},
};

// Gives 38 indices: 0 to 32 plus five outliers, with both int extremes to catch a table lookup
// without a range check. Over six families that is 228 calls, of which 46 have an entry in
// kFamilies and 182 must yield nothing.
std::vector<int> IndicesToTry() {
  std::vector<int> indices = {INT_MIN, -30, -1, 100, INT_MAX};
  for (int i = 0; i <= 32; ++i) indices.push_back(i);
  return indices;
}

TEST_F(PrivateFactory, KindMakersGiveTheStartUpOfTheirIndexOrNothing) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  ASSERT_TRUE(factory);
  vyktest::Journal journal;
  for (const Family& family : kFamilies) {
    for (int index : IndicesToTry()) {
      SCOPED_TRACE(std::string(family.name) + " index " + std::to_string(index));
      journal.Clear();
      // Read again for each index because all families share one Part, and features made by
      // earlier iterations may still be in its container.
      const int before = part.FeatureCount();
      // The ->* operator needs a raw pointer on its left, hence factory.Get().
      VYKISpecObject_var made = (factory.Get()->*family.make)(index);
      auto kind = family.kinds.find(index);
      if (kind == family.kinds.end()) {
        EXPECT_FALSE(made);
        EXPECT_TRUE(journal.Lines(kStartUp).empty()) << "nothing is instantiated";
        EXPECT_TRUE(journal.Lines(kConfigure).empty());
        EXPECT_EQ(part.FeatureCount(), before);
        continue;
      }
      // A failed ASSERT_ leaves the whole test, so the remaining indices and families are not
      // tried, whereas the EXPECT_ checks let the loop go on.
      ASSERT_TRUE(made);
      EXPECT_EQ(made->GetType().ToStdString(), kind->second);
      VYKIContainer_var home = VYKIContainer_var::Adopt(made->GetFeatContainer());
      EXPECT_EQ(home->GetImpl(), part.cont->GetImpl());
      EXPECT_FALSE(VYKISpecObject_var::Adopt(made->GetFather())) << "attached to nothing by the factory";
      std::vector<std::string> startUps = {StartUpLine(kind->second)};
      // Sweep index 0 is the one case with two instantiations, first the sweep and then its
      // inputs. The configuration check below still expects a single line, naming the type object
      // alone.
      if (family.make == &VYKIHUXPrivateFactory::CreateSweepTypeObject && index == 0)
        startUps.push_back(StartUpLine("HUXSweepUnspecPosInputs"));
      EXPECT_EQ(journal.Lines(kStartUp), startUps);
      EXPECT_EQ(journal.Lines(kConfigure),
                std::vector<std::string>{std::string(kConfigure) + "(" + made->GetName().ToStdString() + ")"});
      EXPECT_EQ(VYKIAlgorithmConfiguration_var(made)->GetConfigurationCount(), 1);
    }
  }
}

TEST_F(PrivateFactory, EveryCallMakesANewTypeObject) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  VYKISpecObject_var parameterPoint = factory->CreatePointTypeObject(29);
  VYKISpecObject_var explicitPoint = factory->CreatePointTypeObject(30);
  VYKISpecObject_var explicitAgain = factory->CreatePointTypeObject(30);
  // All three handles stay alive during the comparisons, so different implementation addresses
  // really mean different objects. Indices 29 and 30 share the type HUXInternal yet must not share
  // an object.
  ASSERT_TRUE(parameterPoint && explicitPoint && explicitAgain);
  EXPECT_NE(parameterPoint->GetImpl(), explicitPoint->GetImpl());
  EXPECT_NE(explicitPoint->GetImpl(), explicitAgain->GetImpl());
  EXPECT_EQ(parameterPoint->GetType().ToStdString(), "HUXInternal");
}

TEST_F(PrivateFactory, ATypeObjectWithoutAlgorithmConfigurationIsReturnedUnconfigured) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  vyktest::FaultPlan plan;
  // The refusal goes by type name because the line does not exist yet when the plan is set. Index
  // 4 of the lines is HUXLineNormal, so it hits exactly the object made below.
  plan.RefuseForType("HUXLineNormal", "VYKIAlgorithmConfiguration");
  vyktest::Journal journal;
  VYKISpecObject_var normal = factory->CreateLineTypeObject(4);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->GetType().ToStdString(), "HUXLineNormal");
  EXPECT_TRUE(journal.Lines(kConfigure).empty());
}

// With the start-up of `lateType` hidden, `make` gives nothing: the start-up is asked for once
// and no feature is left behind. The configuration calls it journaled are given back.
std::vector<std::string> ExpectNothingMadeWithoutTheStartUp(
    const char* lateType, const std::function<VYKISpecObject_var(VYKIHUXPrivateFactory*)>& make) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  vyktest::FaultPlan plan;
  plan.HideStartUp(lateType);
  // Counted once the factory exists, so only what make does can change the number.
  const int before = part.FeatureCount();
  vyktest::Journal journal;
  // The checks in this helper are EXPECT_ because gtest's ASSERT_ macros need a void function, and
  // this one returns the configuration lines.
  EXPECT_FALSE(make(factory));
  EXPECT_EQ(journal.Lines(kStartUp), std::vector<std::string>{StartUpLine(lateType)});
  EXPECT_EQ(part.FeatureCount(), before);
  return journal.Lines(kConfigure);
}

TEST_F(PrivateFactory, AMissingStartUpGivesAnEmptyTypeObject) {
  // Circle index 8 maps to HUXCircleCenterAxis, the start-up hidden here. The outer check adds
  // that no configuration was attempted on the missing object.
  EXPECT_TRUE(ExpectNothingMadeWithoutTheStartUp("HUXCircleCenterAxis", [](VYKIHUXPrivateFactory* factory) {
                return factory->CreateCircleTypeObject(8);
              }).empty());
}

// The unspecified sweep's positioning inputs: a second new feature, aggregated under the
// type object's "PositioningInputs".
VYKISpecObject_var PositioningInputsOf(const VYKISpecObject_var& sweep) {
  // Reads back through the attribute interface, independently of how the factory stored the value.
  // The result is empty when nothing was stored, which the refused-storage test relies on.
  VYKISpecAttrAccess_var access(sweep);
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("PositioningInputs"));
  return VYKISpecObject_var::Adopt(access->GetSpecObject(key, 0));
}

TEST_F(PrivateFactory, TheUnspecifiedSweepHoldsItsPositioningInputs) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  const int before = part.FeatureCount();
  vyktest::Journal journal;
  VYKISpecObject_var sweep = factory->CreateSweepTypeObject(0);
  ASSERT_TRUE(sweep);
  // Two features: the sweep itself and its positioning inputs.
  EXPECT_EQ(part.FeatureCount(), before + 2);
  VYKISpecObject_var inputs = PositioningInputsOf(sweep);
  ASSERT_TRUE(inputs);
  EXPECT_EQ(inputs->GetType().ToStdString(), "HUXSweepUnspecPosInputs");
  // The inputs have the sweep as father, while the sweep itself is left without one.
  EXPECT_EQ(VYKISpecObject_var::Adopt(inputs->GetFather())->GetImpl(), sweep->GetImpl());
  EXPECT_EQ(journal.Lines("VYKISpecAttrAccess::SetSpecObject"),
            std::vector<std::string>{"VYKISpecAttrAccess::SetSpecObject(" + sweep->GetName().ToStdString() +
                                     "; PositioningInputs, " + inputs->GetName().ToStdString() + ", 0)"});
  EXPECT_EQ(VYKIAlgorithmConfiguration_var(inputs)->GetConfigurationCount(), 0) << "only the type object";

  for (int index : {1, 2, 3}) {
    SCOPED_TRACE(index);
    VYKISpecObject_var other = factory->CreateSweepTypeObject(index);
    ASSERT_TRUE(other);
    // The other sweep kinds lack the attribute altogether: the key itself is null, not merely its
    // value.
    EXPECT_EQ(VYKISpecAttrAccess_var(other)->GetAttrKey("PositioningInputs"), nullptr);
  }
}

TEST_F(PrivateFactory, WithoutTheSweepStartUpNeitherSweepFeatureIsMade) {
  // The helper expects exactly one start-up line, for HUXSweepUnspec. A request for
  // HUXSweepUnspecPosInputs after the first one fails would therefore break the test.
  ExpectNothingMadeWithoutTheStartUp("HUXSweepUnspec",
                                     [](VYKIHUXPrivateFactory* factory) { return factory->CreateSweepTypeObject(0); });
}

TEST_F(PrivateFactory, ASweepThatCannotTakeItsInputsIsStillConfigured) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  vyktest::FaultPlan plan;
  // Refusing VYKISpecAttrSet blocks only the storing step. PositioningInputsOf uses
  // VYKISpecAttrAccess and can still look at the sweep.
  plan.RefuseForType("HUXSweepUnspec", "VYKISpecAttrSet");
  vyktest::Journal journal;
  VYKISpecObject_var sweep = factory->CreateSweepTypeObject(0);
  ASSERT_TRUE(sweep);
  EXPECT_FALSE(PositioningInputsOf(sweep));
  EXPECT_TRUE(journal.Lines("VYKISpecAttrAccess::SetSpecObject").empty());
  EXPECT_EQ(journal.Lines(kConfigure).size(), 1u);
}

// Platform errors raised inside a kind maker reach the caller, and nothing outlives the
// document.
struct Fault {
  const char* what;
  Maker make;
  int index;
  const char* operation;
  int nth;
};
const Fault kFaults[] = {
    {"instantiating a point", &VYKIHUXPrivateFactory::CreatePointTypeObject, 3, kStartUp, 1},
    {"configuring a plane", &VYKIHUXPrivateFactory::CreatePlaneTypeObject, 11, kConfigure, 1},
    {"instantiating the positioning inputs", &VYKIHUXPrivateFactory::CreateSweepTypeObject, 0, kStartUp, 2},
    {"storing the positioning inputs", &VYKIHUXPrivateFactory::CreateSweepTypeObject, 0,
     "VYKISpecAttrAccess::SetSpecObject", 1},
    {"configuring a sweep", &VYKIHUXPrivateFactory::CreateSweepTypeObject, 0, kConfigure, 1},
    {"configuring a fillet", &VYKIHUXPrivateFactory::CreateFilletTypeObject, 1, kConfigure, 1},
};

TEST_F(PrivateFactory, KindMakersThrowPlatformErrorsOn) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    // Declared outside the inner block and read after it, so the document, factory, plan and
    // result are all gone when leaks are counted. A leak is thus tied to one row of kFaults.
    vyktest::LiveObjectAudit perCase;
    {
      Part part;
      VYKIHUXPrivateFactory_var factory = part.Factory();
      vyktest::FaultPlan plan;
      plan.RaiseOnCall(fault.operation, fault.nth);
      VYKISpecObject_var result;
      // When the maker throws, the assignment never happens and result keeps its initial empty
      // state, which is checked below.
      VYKError* err = vyktest::CatchPlatformError([&] { result = (factory.Get()->*fault.make)(fault.index); });
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKInternalError"));
      // Finding the operation's name in the text shows that the injected error arrived, and not
      // another VYKInternalError raised on the way.
      EXPECT_NE(std::string(err->GetMessageText()).find(fault.operation), std::string::npos) << "the same error";
      err->Flush();
      EXPECT_FALSE(result);
    }
    EXPECT_EQ(perCase.Leaked(), 0);
  }
}

TEST_F(PrivateFactory, KindMakersLetOtherExceptionsThrough) {
  {
    Part part;
    VYKIHUXPrivateFactory_var factory = part.Factory();
    vyktest::FaultPlan plan;
    // The foreign exception is not a VYKError, so it shows that the maker neither swallows nor
    // converts what it does not know. It strikes at configuration, after the circle has been
    // instantiated.
    plan.ThrowForeignOnCall(kConfigure);
    EXPECT_THROW(factory->CreateCircleTypeObject(7), std::runtime_error);
  }
}

TEST_F(PrivateFactory, TheTriDimensionalFeatureIsAConfiguredDatum) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  vyktest::Journal journal;
  VYKISpecObject_var triDim = factory->CreateTriDim();
  ASSERT_TRUE(triDim);
  EXPECT_EQ(triDim->GetType().ToStdString(), "HUXTriDim");
  const std::string name = triDim->GetName().ToStdString();
  // The order is part of the contract: instantiate, turn into a datum, then configure.
  EXPECT_EQ(LinesOf(journal, kTriDimProtocol),
            (std::vector<std::string>{StartUpLine("HUXTriDim"), "VYKISurfacicDatumBehavior::SetDatum(" + name + ")",
                                      std::string(kConfigure) + "(" + name + ")"}));
  EXPECT_NE(VYKTezDatumServices::IsADatum(triDim, 0), 0);
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(triDim), 1);
}

TEST_F(PrivateFactory, TheTriDimensionalFeatureTakesWhatItAnswers) {
  // Datum behaviour and configuration are each optional: losing one must not stop the other. Only
  // a missing start-up leaves the result empty, and then calls is empty because neither later step
  // may run.
  struct Case {
    const char* what;
    std::function<void(vyktest::FaultPlan&)> plan;
    bool made;
    std::vector<std::string> calls;  // after the instantiation
  };
  const std::vector<Case> cases = {
      {"no start-up", [](vyktest::FaultPlan& p) { p.HideStartUp("HUXTriDim"); }, false, {}},
      {"no datum behaviour",
       [](vyktest::FaultPlan& p) { p.RefuseForType("HUXTriDim", "VYKISurfacicDatumBehavior"); },
       true,
       {"VYKIAlgorithmConfiguration::InitConfiguration(HUXTriDim.1)"}},
      {"no configuration",
       [](vyktest::FaultPlan& p) { p.RefuseForType("HUXTriDim", "VYKIAlgorithmConfiguration"); },
       true,
       {"VYKISurfacicDatumBehavior::SetDatum(HUXTriDim.1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Part for each case restarts the feature numbering, which is why the literal name
    // HUXTriDim.1 holds in every expected line.
    Part part;
    VYKIHUXPrivateFactory_var factory = part.Factory();
    vyktest::FaultPlan plan;
    c.plan(plan);
    vyktest::Journal journal;
    VYKISpecObject_var triDim = factory->CreateTriDim();
    EXPECT_EQ(!!triDim, c.made);
    std::vector<std::string> expected = {StartUpLine("HUXTriDim")};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(LinesOf(journal, kTriDimProtocol), expected);
  }
}

TEST_F(PrivateFactory, TheTriDimensionalFeatureThrowsPlatformErrorsOn) {
  // Covers a failure at each of the three steps in turn. A fresh document per step keeps a feature
  // left by one failure out of the next, and the non-empty message shows that an error reached the
  // caller.
  for (const char* operation : {kStartUp, "VYKISurfacicDatumBehavior::SetDatum", kConfigure}) {
    SCOPED_TRACE(operation);
    Part part;
    VYKIHUXPrivateFactory_var factory = part.Factory();
    vyktest::FaultPlan plan;
    plan.RaiseOnCall(operation);
    EXPECT_NE(vyktest::TakeMessage(vyktest::CatchPlatformError([&] { factory->CreateTriDim(); })), "");
  }
}

}  // namespace
