// The steps of the create protocol that the public factory's operations are made of: the try
// block and its handler, the sub-type of each family with its guarded attribute access, the
// tolerance, the configuration and the datum mode.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKHUXFactoryProtocol.h"
#include "VYKIAlgorithmConfiguration.h"
#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezFactoryUtilities.h"
#include "factory_test_support.h"

namespace {

using Lines = std::vector<std::string>;
using Protocol = VYKHUXFactoryProtocol;

struct Part : hux_test::Document {
  Part() { VYKTezFactoryUtilities::OpenHUXCatalog(cont); }
  ~Part() { doc->Close(); }
  VYKISpecObject_var Make(const char* lateType) const {
    return VYKTezFactoryUtilities::InstanciateHUXStartUp(lateType, cont);
  }
};

struct FactoryProtocol : hux_test::AuditedTest {};

using factory_test::TypeObjectOf;
using factory_test::TypeOf;

// ===== The try block.

TEST_F(FactoryProtocol, TheTryBlockThrowsEveryPlatformErrorOnAsTheSameObject) {
  EXPECT_EQ(Protocol::Guarded([] { return 42; }), 42);

  VYKError* raised = new VYKInternalError("Mine", "Tests");
  VYKError* caught =
      vyktest::CatchPlatformError([&] { Protocol::Guarded([&]() -> int { VYKError::Throw(raised, "here", 7); }); });
  EXPECT_EQ(caught, raised);
  EXPECT_STREQ(caught->GetSourceFile(), "") << "thrown on by the handler";
  caught->Flush();

  EXPECT_THROW(Protocol::Guarded([]() -> int { throw std::logic_error("not a platform error"); }), std::logic_error);

  // The body's references are released as an error passes.
  vyktest::LiveObjectAudit local;
  {
    Part part;
    VYKError* err = vyktest::CatchPlatformError([&] {
      Protocol::Guarded([&] {
        VYKISpecObject_var point = part.Make("HUXPoint");
        VYKError::Throw(new VYKInternalError("Late", "Tests"), "there", 1);
        return point;
      });
    });
    ASSERT_NE(err, nullptr);
    err->Flush();
  }
  EXPECT_EQ(local.Leaked(), 0);
}

// ===== The kind stamp.

struct KindCase {
  const char* name;
  const Protocol::KindFamily* family;
  const char* lateType;  // the start-up of the family feature
  int index;
  const char* typeObject;  // the start-up of its type object, "(null)" for none
};

// The type object of each family's kinds, and the keys of the family's late type whatever
// the start-up: the cutting point writes the point keys, the explicit axis the line keys.
const KindCase kKindCases[] = {
    {"a point by coordinates", &Protocol::Points, "HUXPoint", 0, "HUXPointCoord"},
    {"a point between", &Protocol::Points, "HUXPoint", 6, "HUXPointBetween"},
    {"the point as a parameter", &Protocol::Points, "HUXPoint", 29, "HUXInternal"},
    {"a cutting point on a curve", &Protocol::Points, "HUXCuttingPoint", 2, "HUXPointOnCurve"},
    {"a point of an index no kind has", &Protocol::Points, "HUXPoint", 7, "(null)"},
    {"a line by point and direction", &Protocol::Lines, "HUXLine", 1, "HUXLinePtDir"},
    {"the explicit axis", &Protocol::Lines, "HUXAxisExplicit", 30, "HUXInternal"},
    {"a plane between", &Protocol::Planes, "HUXPlane", 11, "HUXPlaneBetween"},
    {"a circle about an axis", &Protocol::Circles, "HUXCircle", 8, "HUXCircleCenterAxis"},
    {"the explicit sweep", &Protocol::Sweeps, "HUXSweep", 0, "HUXSweepUnspec"},
    {"a sweep has no explicit kind", &Protocol::Sweeps, "HUXSweep", 30, "(null)"},
    {"a fillet tangent to three", &Protocol::Fillets, "HUXFillet", 1, "HUXFilletTriTangent"},
};

TEST_F(FactoryProtocol, EachFamilyStampsItsKind) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var feature = part.Make(c.lateType);
    ASSERT_TRUE(feature);
    Protocol::StampKind(*c.family, feature, c.index);
    EXPECT_EQ(TypeOf(feature), c.index);
    EXPECT_EQ(TypeObjectOf(feature), c.typeObject);
  }
}

TEST_F(FactoryProtocol, ThePointKindJournal) {
  Part part;
  VYKIHUXPrivateFactory_var madeBefore(part.cont);
  VYKISpecObject_var point = part.Make("HUXPoint");
  vyktest::Journal journal;
  Protocol::StampPointKind(point, 0);
  EXPECT_EQ(journal.Lines(),
            (Lines{"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXPointCoord, VYKHybridShape.feat, )",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXPointCoord.1)",
                   "VYKISpecAttrAccess::SetInteger(HUXPoint.1; Type, 0, 0)",
                   "VYKISpecAttrAccess::SetSpecObject(HUXPoint.1; TypeObject, HUXPointCoord.1, 0)"}));
}

// A start-up that was not made, or a container without a private factory: the kind maker is
// called through an empty private factory.
TEST_F(FactoryProtocol, WithoutAPrivateFactoryTheSubTypeRaisesTheNullPointerError) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  struct Case {
    const char* name;
    VYKISpecObject_var feature;
    bool refuse;
  };
  const Case cases[] = {{"an empty feature", VYKISpecObject_var(), false}, {"no private factory", point, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vyktest::FaultPlan plan;
    if (c.refuse) plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
    VYKError* err = vyktest::CatchPlatformError([&] { Protocol::StampPointKind(c.feature, 0); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
  }
  EXPECT_EQ(TypeOf(point), -1) << "nothing written";
}

// A feature that refuses its attribute access keeps nothing; its type object is still made.
TEST_F(FactoryProtocol, AFeatureWithoutAttributeAccessIsLeftAsItIs) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  vyktest::Journal journal;
  {
    vyktest::FaultPlan plan;
    plan.Refuse(point, "VYKISpecAttrAccess");
    EXPECT_EQ(vyktest::CatchPlatformError([&] { Protocol::StampPointKind(point, 3); }), nullptr);
  }
  EXPECT_TRUE(journal.Calls("VYKISpecAttrAccess").empty());
  EXPECT_EQ(journal.Calls("VYKIKRVFeatureFactory::InstanciateStartUp").size(), 1u);
  EXPECT_EQ(TypeOf(point), -1);
  EXPECT_EQ(TypeObjectOf(point), "(unset)");
}

// An object whose attribute access is that of a feature, and whose queries for it fail as the
// test says: the n-th query raises a platform error or another exception.
class FailingAccess : public VYKBaseUnknown {
 public:
  FailingAccess(VYKISpecObject_var feature, int failingQuery, bool foreign)
      : _feature(std::move(feature)), _failing(failingQuery), _foreign(foreign) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!(iid == VYKISpecAttrAccess::ClassId())) return VYKBaseUnknown::QueryInterface(iid, out);
    if (++_queries == _failing) {
      if (_foreign) throw std::runtime_error("no access");
      VYKError::Throw(new VYKInternalError("NoAccess", "Tests"), __FILE__, __LINE__);
    }
    return _feature->QueryInterface(iid, out);
  }
  int Queries() const { return _queries; }

 private:
  VYKISpecObject_var _feature;
  int _failing;
  bool _foreign;
  int _queries = 0;
};

TEST_F(FactoryProtocol, APlatformErrorWhileAskingForTheAccessIsDiscardedAndNothingElse) {
  struct Case {
    const char* name;
    int failingQuery;
    int type;
    const char* typeObject;
  };
  // "Type" and "TypeObject" each ask for the access anew.
  const Case cases[] = {
      {"the first query fails: no Type", 1, -1, "HUXPointCoord"},
      {"the second query fails: no TypeObject", 2, 5, "(unset)"},
      {"no query fails", 0, 5, "HUXPointCoord"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    VYKISpecObject_var point = part.Make("HUXPoint");
    VYKISpecObject_var typeObject = part.Make("HUXPointCoord");
    auto* object = new FailingAccess(point, c.failingQuery, false);
    VYKBaseUnknown_var hold = VYKBaseUnknown_var::Adopt(object);
    EXPECT_EQ(vyktest::CatchPlatformError([&] { Protocol::WriteKind(Protocol::Points, object, 5, typeObject); }),
              nullptr);
    EXPECT_EQ(object->Queries(), 2);
    EXPECT_EQ(TypeOf(point), c.type);
    EXPECT_EQ(TypeObjectOf(point), c.typeObject);
  }
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  auto* foreign = new FailingAccess(point, 1, true);
  VYKBaseUnknown_var hold = VYKBaseUnknown_var::Adopt(foreign);
  EXPECT_THROW(Protocol::WriteKind(Protocol::Points, foreign, 5, VYKISpecObject_var()), std::runtime_error);
  EXPECT_EQ(TypeOf(point), -1);
}

TEST_F(FactoryProtocol, ErrorsOfTheWritesGoOn) {
  Part part;
  VYKISpecObject_var point = part.Make("HUXPoint");
  VYKISpecObject_var typeObject = part.Make("HUXPointCoord");
  for (const char* operation : {"VYKISpecAttrAccess::SetInteger", "VYKISpecAttrAccess::SetSpecObject"}) {
    SCOPED_TRACE(operation);
    vyktest::FaultPlan plan;
    plan.RaiseOnCall(operation);
    VYKError* err = vyktest::CatchPlatformError([&] { Protocol::WriteKind(Protocol::Points, point, 1, typeObject); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "InjectedFault");
    err->Flush();
  }
}

// ===== The tolerance, the configuration and the datum mark on a feature, and on nothing.

TEST_F(FactoryProtocol, TheOtherStepsDoNothingForAnEmptyFeature) {
  Part part;
  VYKISpecObject_var line = part.Make("HUXLine");
  vyktest::Journal journal;
  for (const VYKISpecObject_var& feature : {VYKISpecObject_var(), line}) {
    Protocol::StoreTolerance(feature);
    Protocol::InitConfiguration(feature);
    Protocol::InitSpecificConfiguration(feature);
    Protocol::SetDatumMode(feature, 0);
  }
  EXPECT_EQ(journal.Lines(), (Lines{"VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(HUXLine.1)",
                                    "VYKISpecAttrAccess::SetDouble(HUXLine.1; NewTMLayDownTolerance, 0.010000, 0)",
                                    "VYKIAlgorithmConfiguration::InitConfiguration(HUXLine.1)",
                                    "VYKIAlgorithmConfiguration::InitSpecificConfiguration(HUXLine.1)",
                                    "VYKISurfacicDatumBehavior::UnsetDatum(HUXLine.1)",
                                    "VYKISpecAttrAccess::SetInteger(HUXLine.1; VisuGraph, 268435456, 0)"}));
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), 0) << "not a datum";
}

}  // namespace
