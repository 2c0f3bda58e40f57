// What the library relies on of the knowledge engine: the container's parameter factory makes
// parameters that are spec objects of the container with their value and flags as attributes;
// the plain and the stored value are two readings of one magnitude; flags and manipulators
// keep what they are given; feature parameters still hold no value of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VYKICatalogManager.h"
#include "VYKIDocument.h"
#include "VYKIKRVFeatureFactory.h"
#include "VYKINukLaw.h"
#include "VYKINukParm.h"
#include "VYKINukParmFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKISpecScan.h"
#include "VYKNukEngine.h"
#include "VYKTesting.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Members are initialised in the order they stand: the container comes from the document, and the
// factory handle is another interface asked of the container. The destructor body runs before the
// members are released, so the document is closed while all three handles are still held.
struct Part {
  VYKIDocument_var doc = VYKIDocument_var::Adopt(VYKNewDocument("Part"));
  VYKIContainer_var cont = VYKIContainer_var::Adopt(doc->GetContainer("VYKFeatCont"));
  VYKINukParmFactory_var parms{cont};
  ~Part() { doc->Close(); }
};

// GoogleTest calls TearDown after the test body has returned, so a Part and the handles local to
// the body are gone when the audit is read. A handle kept in a fixture member would still hold its
// object then and be counted.
struct KnowledgeEngine : ::testing::Test {
  vyktest::LiveObjectAudit audit;
  void TearDown() override { EXPECT_EQ(audit.Leaked(), 0); }
};

// An attribute of a parameter object, as a tree printer reads it.
VYKISpecAttrKey_var Key(const VYKINukParm_var& parm, const char* name) {
  return VYKISpecAttrKey_var::Adopt(VYKISpecAttrAccess_var(parm)->GetAttrKey(name));
}
// The "Value" attribute holds the stored reading, not the plain one: a length made with 0.25 reads
// 250 here.
double StoredAttribute(const VYKINukParm_var& parm) {
  return VYKISpecAttrAccess_var(parm)->GetDouble(Key(parm, "Value"), 0);
}

TEST_F(KnowledgeEngine, TheContainerMakesParametersAsItsOwnSpecObjects) {
  Part part;
  ASSERT_TRUE(part.parms);
  VYKINukParm_var length = part.parms->CreateLength("Offset", 0.0);
  ASSERT_TRUE(length);
  VYKISpecObject_var spec(length);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->GetName().ToStdString(), "Offset");
  EXPECT_EQ(spec->GetType().ToStdString(), "VYKParmLength");
  EXPECT_TRUE(spec->IsSubTypeOf("VYKParm"));

  // ListFeatures hands the list back through the pointer and the caller owns it. The unique_ptr
  // takes it at once, so it is deleted even when an ASSERT leaves the test early. Locate answers 0
  // for an object that is not in the list.
  VYKListValVYKISpecObject_var* list = nullptr;
  VYKISpecScan_var(part.cont)->ListFeatures(list);
  std::unique_ptr<VYKListValVYKISpecObject_var> features(list);
  ASSERT_TRUE(features);
  EXPECT_NE(features->Locate(spec), 0) << "listed with the container's features";

  VYKISpecAttrAccess_var access(spec);
  // No setter has been called yet: creation alone must valuate all four attributes, and an initial
  // value of 0.0 counts as a value.
  for (const char* attribute : {"Value", "Hidden", "Visible", "UserAccess"}) {
    SCOPED_TRACE(attribute);
    EXPECT_TRUE(access->IsValuated(Key(length, attribute)));
  }
}

// The factory's parameters are the engine's literals, and still features of the modeler's root
// class; their roles are empty until the owner gives them.
TEST_F(KnowledgeEngine, ParametersAreLiteralsWithTheirRoles) {
  Part part;
  VYKINukParm_var length = part.parms->CreateLength("Offset", 0.0);
  ASSERT_TRUE(length);
  EXPECT_TRUE(length->GetImpl()->IsAKindOf("Literal"));
  EXPECT_TRUE(length->GetImpl()->IsAKindOf("SpecObject"));
  EXPECT_TRUE(length->Role().IsEmpty());
  EXPECT_TRUE(length->InternalRole().IsEmpty());
  VYKISpecAttrAccess_var access(length);
  // The roles are written as plain attributes and read back through the parameter, so the
  // attribute names "Role" and "InternalRole" are part of what is checked.
  access->SetString(Key(length, "Role"), "Thickness.3", 0);
  access->SetString(Key(length, "InternalRole"), "Offset##1", 0);
  EXPECT_EQ(length->Role().ToStdString(), "Thickness.3");
  EXPECT_EQ(length->InternalRole().ToStdString(), "Offset##1");
}

// A law is made by the same factory: a spec object of the container that a feature's
// attribute can hold, named by the caller, with nothing else of its own.
TEST_F(KnowledgeEngine, TheContainerMakesLawsAsItsOwnSpecObjects) {
  Part part;
  // Started after the Part is set up, so the exact comparison below sees the one CreateLaw line
  // only. The second CreateLaw at the end has to stay after that comparison.
  vyktest::Journal journal;
  VYKINukLaw_var law = part.parms->CreateLaw("Law");
  ASSERT_TRUE(law);
  EXPECT_EQ(journal.Lines(), std::vector<std::string>{"VYKINukParmFactory::CreateLaw(VYKFeatCont; Law)"});
  VYKISpecObject_var spec(law);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->GetName().ToStdString(), "Law");
  EXPECT_EQ(spec->GetType().ToStdString(), "VYKLaw");
  EXPECT_FALSE(VYKINukParm_var(law)) << "a law is no parameter";

  VYKListValVYKISpecObject_var* list = nullptr;
  VYKISpecScan_var(part.cont)->ListFeatures(list);
  std::unique_ptr<VYKListValVYKISpecObject_var> features(list);
  ASSERT_TRUE(features);
  EXPECT_NE(features->Locate(spec), 0) << "listed with the container's features";
  // Both calls give the same name, so a name does not identify a law. The first law is still held
  // here, so its address cannot be reused and comparing the pointers is sound.
  EXPECT_NE(part.parms->CreateLaw("Law").Get(), law.Get()) << "one law per call";
}

// One magnitude, two readings: the engine's units (metres, radians) and the stored ones
// (millimetres, degrees).
TEST_F(KnowledgeEngine, PlainAndStoredValuesAreTwoReadingsOfOneMagnitude) {
  struct Case {
    const char* kind;
    double plain;
    double stored;
  };
  // Worked out: 0.25 m * 1000 = 250 mm; pi/2 rad * 180/pi = 90 degrees; a real has no unit and
  // reads 0.5 both ways.
  const Case cases[] = {{"Length", 0.25, 250.0}, {"Angle", kPi / 2, 90.0}, {"Real", 0.5, 0.5}};
  Part part;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A std::string, so that == compares the text and not the addresses of two literals. Any kind
    // other than "Length" and "Angle" falls through to CreateReal, and the Type() check then
    // catches a mistyped row.
    const std::string kind = c.kind;
    VYKINukParm_var parm = kind == "Length"  ? part.parms->CreateLength("P", c.plain)
                           : kind == "Angle" ? part.parms->CreateAngle("P", c.plain)
                                             : part.parms->CreateReal("P", c.plain);
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->Type().ToStdString(), kind);
    VYKIParmAsStored_var stored(parm);
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->ValueStored(), c.stored, 1e-9) << "the initial value is a plain one";
    EXPECT_NEAR(StoredAttribute(parm), c.stored, 1e-9);

    // Each write uses a new multiple, so a stale reading cannot pass. For the length, 500 stored
    // must read 0.5 plain, then 0.75 plain must read 750 stored, both through the interface and in
    // the attribute.
    EXPECT_EQ(stored->ValuateStored(2 * c.stored), S_OK);
    EXPECT_NEAR(parm->Value()->AsReal(), 2 * c.plain, 1e-12);
    EXPECT_EQ(parm->Valuate(3 * c.plain), S_OK);
    EXPECT_NEAR(stored->ValueStored(), 3 * c.stored, 1e-9);
    EXPECT_NEAR(StoredAttribute(parm), 3 * c.stored, 1e-9);
  }
}

TEST_F(KnowledgeEngine, ValuationsAndFlagsAreJournaledButTheirBookkeepingIsNot) {
  Part part;
  VYKINukParm_var parm = part.parms->CreateAngle("AngularTolerance", 0.0);
  vyktest::Journal journal;
  parm->Valuate(0.5);
  VYKIParmAsStored_var(parm)->ValuateStored(30.0);
  parm->SetHidden(1);
  parm->SetVisibility(1);
  parm->SetUserAccess(0);
  // The whole list is compared, so an extra line for an attribute write would fail the test. The
  // stored valuation is journaled as it was given, 30 and not its radians, and without a nested
  // Valuate line.
  EXPECT_EQ(journal.Lines(), (std::vector<std::string>{
                                 "VYKINukParm::Valuate(AngularTolerance; 0.5)",
                                 "VYKIParmAsStored::ValuateStored(AngularTolerance; 30)",
                                 "VYKINukParm::SetHidden(AngularTolerance; 1)",
                                 "VYKINukParm::SetVisibility(AngularTolerance; 1)",
                                 "VYKINukParm::SetUserAccess(AngularTolerance; 0)",
                             }));
  EXPECT_EQ(parm->IsHidden(), 1);
  EXPECT_EQ(parm->Visibility(), 1);
  EXPECT_EQ(parm->UserAccess(), 0);
  VYKISpecAttrAccess_var access(parm);
  EXPECT_TRUE(access->GetBoolean(Key(parm, "Hidden"), 0));
  EXPECT_TRUE(access->GetBoolean(Key(parm, "Visible"), 0));
  EXPECT_EQ(access->GetInteger(Key(parm, "UserAccess"), 0), 0);

  parm->SetHidden(0);
  EXPECT_EQ(parm->IsHidden(), 0);
}

TEST_F(KnowledgeEngine, FaultsPlannedOnAttributeWritesDoNotHitAParametersOwnBookkeeping) {
  Part part;
  VYKINukParm_var parm = part.parms->CreateLength("Length", 0.0);
  // Planned only once the parameter exists. Valuate and SetHidden change a double and a boolean
  // attribute, so they would run into these faults if they wrote through the journaled attribute
  // interface.
  vyktest::FaultPlan plan;
  plan.RaiseOnCall("VYKISpecAttrAccess::SetDouble");
  plan.RaiseOnCall("VYKISpecAttrAccess::SetBoolean");
  EXPECT_EQ(parm->Valuate(1.0), S_OK);
  EXPECT_EQ(parm->SetHidden(1), S_OK);
  EXPECT_EQ(parm->IsHidden(), 1);
}

TEST_F(KnowledgeEngine, ManipulatorsKeepTheirRangeModesAndStep) {
  Part part;
  VYKINukParm_var ratio = part.parms->CreateReal("OffsetRatio", 0.5);
  vyktest::Journal journal;

  VYKIParmManipulator_var own = ratio->CreateManipulator();
  ASSERT_TRUE(own);
  EXPECT_EQ(ratio->Manipulator(), own) << "made and attached";
  // The -1 values match none of the results expected below, so the later comparisons show that
  // GetRange and GetStep really filled them in. Before anything is set both answer S_FALSE, which
  // SUCCEEDED would accept, hence the exact comparison.
  double lower = -1, upper = -1, step = -1;
  int lowerMode = -1, upperMode = -1;
  EXPECT_EQ(own->GetRange(lower, lowerMode, upper, upperMode), S_FALSE);
  EXPECT_EQ(own->GetStep(step), S_FALSE);
  own->SetRange(0.0, 1, 1.0, 1);
  own->SetStep(0.1);
  EXPECT_EQ(own->GetRange(lower, lowerMode, upper, upperMode), S_OK);
  EXPECT_EQ(lower, 0.0);
  EXPECT_EQ(lowerMode, 1);
  EXPECT_EQ(upper, 1.0);
  EXPECT_EQ(upperMode, 1);
  EXPECT_EQ(own->GetStep(step), S_OK);
  EXPECT_EQ(step, 0.1);

  VYKINukParm_var tension = part.parms->CreateReal("Tension", 1.0);
  // Made by the factory, this manipulator belongs to no parameter yet: its first SetRange is
  // journaled with an empty name, and SetStep, after the attachment, with "Tension". The range set
  // beforehand survives attaching.
  VYKIParmManipulator_var free = part.parms->CreateParmManipulator();
  ASSERT_TRUE(free);
  EXPECT_NE(free, own);
  free->SetRange(0.0, 2, 0.0, 0);
  tension->SetManipulator(free);
  free->SetStep(0.5);
  EXPECT_EQ(tension->Manipulator(), free);
  EXPECT_EQ(free->GetRange(lower, lowerMode, upper, upperMode), S_OK);
  EXPECT_EQ(lowerMode, 2);
  EXPECT_EQ(upperMode, 0);

  EXPECT_EQ(journal.Lines(), (std::vector<std::string>{
                                 "VYKINukParm::CreateManipulator(OffsetRatio)",
                                 "VYKIParmManipulator::SetRange(OffsetRatio; 0, 1, 1, 1)",
                                 "VYKIParmManipulator::SetStep(OffsetRatio; 0.1)",
                                 "VYKINukParmFactory::CreateReal(VYKFeatCont; Tension, 1)",
                                 "VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)",
                                 "VYKIParmManipulator::SetRange(; 0, 2, 0, 0)",
                                 "VYKINukParm::SetManipulator(Tension; manipulator)",
                                 "VYKIParmManipulator::SetStep(Tension; 0.5)",
                             }));

  // A null handle detaches the manipulator.
  tension->SetManipulator(VYKIParmManipulator_var());
  EXPECT_FALSE(tension->Manipulator());
}

TEST_F(KnowledgeEngine, ParametersGoWithTheirDocument) {
  // A second audit, read inside the test. The count above zero while the document is open shows
  // that the audit sees these objects, which gives the zero after the inner scope its meaning.
  vyktest::LiveObjectAudit perDocument;
  {
    Part part;
    VYKINukParm_var parm = part.parms->CreateLength("Length", 1.0);
    parm->CreateManipulator()->SetRange(0.0, 1, 2.0, 1);
    EXPECT_GT(perDocument.Leaked(), 0);
  }
  EXPECT_EQ(perDocument.Leaked(), 0);
}

// Features declared a parameter type stand for themselves: no value, but their flags and
// manipulator behave as any parameter's. (A direction: the library serves points as parameters
// of its own.)
TEST_F(KnowledgeEngine, FeatureParametersHoldNoValueOfTheirOwn) {
  VYKNukEngine::DeclareParameterType("HUXDirection");
  Part part;
  // The catalog is opened before InstanciateStartUp names it. The returned handle is a temporary
  // and is released at the end of the statement.
  VYKICatalog_var::Adopt(VYKICatalogManager_var(part.cont)->OpenCatalog("VYKHybridShape.feat", "VYKIContainer"));
  VYKISpecObject_var direction = VYKISpecObject_var::Adopt(
      VYKIKRVFeatureFactory_var(part.cont)->InstanciateStartUp("HUXDirection", "VYKHybridShape.feat", ""));
  VYKINukParm_var parm(direction);
  ASSERT_TRUE(parm);
  EXPECT_EQ(parm->Name().ToStdString(), direction->GetName().ToStdString());
  EXPECT_EQ(parm->Type().ToStdString(), "Feature");
  // Value() gives a null handle here, so a caller has to test it before AsReal. Valuate reports
  // the refusal by its return code, and the stored-value interface is not offered at all.
  EXPECT_FALSE(parm->Value());
  EXPECT_EQ(parm->Valuate(1.0), E_FAIL);
  EXPECT_FALSE(VYKIParmAsStored_var(direction));
  EXPECT_EQ(parm->UserAccess(), 1);
  parm->SetUserAccess(0);
  parm->SetHidden(1);
  EXPECT_EQ(parm->UserAccess(), 0);
  EXPECT_EQ(parm->IsHidden(), 1);
  EXPECT_TRUE(parm->CreateManipulator());
  EXPECT_TRUE(parm->Manipulator());
}

}  // namespace
