// The private factory's five knowledge-parameter makers: which parameter the container's
// parameter factory makes, which valuation receives the value, what the new parameter is
// like, and what happens without a parameter factory or when the engine raises.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKHUXPrivateFactory.h"
#include "VYKIDocument.h"
#include "VYKINukParm.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecObject.h"
#include "VYKISpecScan.h"
#include "VYKTesting.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The destructor closes the document at the end of each scope, so a test that makes a Part inside
// its loop starts every case with a new container, and object numbers such as ".1" can be
// predicted. The test on a closed document closes it twice: once itself, once here.
struct Part : hux_test::Document {
  ~Part() { doc->Close(); }

  // The container's private factory, as the dictionary makes it.
  VYKIHUXPrivateFactory_var Factory() { return VYKIHUXPrivateFactory_var(cont); }
  std::vector<std::string> FeatureNames() {
    VYKListValVYKISpecObject_var* list = nullptr;
    VYKISpecScan_var(cont)->ListFeatures(list);
    // ListFeatures hands the list back through the pointer reference, and the unique_ptr deletes
    // it from here on. If no list comes back, the loop test on owned stops at once and the result
    // is an empty vector.
    std::unique_ptr<VYKListValVYKISpecObject_var> owned(list);
    std::vector<std::string> names;
    // The platform list counts from 1, so the last valid index is Size() itself.
    for (int i = 1; owned && i <= owned->Size(); ++i) names.push_back((*owned)[i]->GetName().ToStdString());
    return names;
  }
};

struct ParameterMakers : hux_test::AuditedTest {};

using Maker = VYKINukParm_var (VYKIHUXPrivateFactory::*)(double, VYKUnicodeString);

// What each maker is asked for by its callers, and what the engine is then told.
struct MakerCase {
  const char* maker;
  // A pointer to member, so that one loop can drive all five makers. It is called as
  // (factory.Get()->*c.make)(...), because ->* needs the plain pointer and not the handle.
  Maker make;
  double value;
  const char* name;
  // Also used to predict the name when the case passes an empty one: "VYKParmReal" gives
  // "VYKParmReal.1".
  const char* lateType;  // of the parameter object
  const char* typeName;  // of the knowledge type
  // Compared as a whole and in order, so a repeated, missing or swapped parameter call fails the
  // case.
  std::vector<std::string> calls;
  bool stored;  // the value reads back as stored (else as the plain value)
};
// In each row the engine creates the parameter with 0 and receives the real value in a second
// call. The "Offset" row shows that a value of 0.0 is valuated all the same, not skipped because
// creation already gave 0. The last row has an empty name: the creation line shows an empty field,
// while the valuation line already shows the number given by the container.
const std::vector<MakerCase> kMakers = {
    {"CreateStoredLengthParm",
     &VYKIHUXPrivateFactory::CreateStoredLengthParm,
     100000.0,
     "Radius",
     "VYKParmLength",
     "Length",
     {"VYKINukParmFactory::CreateLength(VYKFeatCont; Radius, 0)", "VYKIParmAsStored::ValuateStored(Radius; 100000)"},
     true},
    {"CreateLengthParm",
     &VYKIHUXPrivateFactory::CreateLengthParm,
     0.0,
     "Offset",
     "VYKParmLength",
     "Length",
     {"VYKINukParmFactory::CreateLength(VYKFeatCont; Offset, 0)", "VYKINukParm::Valuate(Offset; 0)"},
     false},
    {"CreateLengthParm",
     &VYKIHUXPrivateFactory::CreateLengthParm,
     2.5,
     "MergeDist",
     "VYKParmLength",
     "Length",
     {"VYKINukParmFactory::CreateLength(VYKFeatCont; MergeDist, 0)", "VYKINukParm::Valuate(MergeDist; 2.5)"},
     false},
    {"CreateAngleParm",
     &VYKIHUXPrivateFactory::CreateAngleParm,
     -kPi / 4,
     "Angle1",
     "VYKParmAngle",
     "Angle",
     {"VYKINukParmFactory::CreateAngle(VYKFeatCont; Angle1, 0)", "VYKINukParm::Valuate(Angle1; -0.7853981634)"},
     false},
    {"CreateStoredAngleParm",
     &VYKIHUXPrivateFactory::CreateStoredAngleParm,
     90.0,
     "AngleNormal",
     "VYKParmAngle",
     "Angle",
     {"VYKINukParmFactory::CreateAngle(VYKFeatCont; AngleNormal, 0)",
      "VYKIParmAsStored::ValuateStored(AngleNormal; 90)"},
     true},
    {"CreateRealParm",
     &VYKIHUXPrivateFactory::CreateRealParm,
     0.5,
     "OffsetRatio",
     "VYKParmReal",
     "Real",
     {"VYKINukParmFactory::CreateReal(VYKFeatCont; OffsetRatio, 0)", "VYKINukParm::Valuate(OffsetRatio; 0.5)"},
     false},
    {"CreateRealParm",
     &VYKIHUXPrivateFactory::CreateRealParm,
     -3.0,
     "",
     "VYKParmReal",
     "Real",
     {"VYKINukParmFactory::CreateReal(VYKFeatCont; , 0)", "VYKINukParm::Valuate(VYKParmReal.1; -3)"},
     false},
};

// Lines are grouped by prefix, not by time, so the result suits a check for emptiness but not one
// of order. The first prefix also covers the parameter factory's calls, and no line can start with
// both prefixes, so none is listed twice.
std::vector<std::string> EngineCalls(const vyktest::Journal& journal) {
  std::vector<std::string> lines;
  for (const char* prefix : {"VYKINukParm", "VYKIParm"})
    for (const std::string& line : journal.Lines(prefix)) lines.push_back(line);
  return lines;
}

TEST_F(ParameterMakers, EachMakesItsKindOfParameterAndValuatesItOnce) {
  for (const MakerCase& c : kMakers) {
    SCOPED_TRACE(std::string(c.maker) + " \"" + c.name + "\"");
    // A new part for each case is what makes ".1" the right number for the unnamed parameter
    // below.
    Part part;
    VYKIHUXPrivateFactory_var factory = part.Factory();
    vyktest::Journal journal;
    VYKINukParm_var parm = (factory.Get()->*c.make)(c.value, c.name);
    ASSERT_TRUE(parm);
    // Made first, valuated second: the journal keeps the order across the two prefixes.
    std::vector<std::string> calls;
    // Walks the journal once and keeps an entry when its operation starts with either prefix;
    // rfind with position 0 matches at the start and nowhere else. Calling Lines once per prefix
    // would lose the order between creation and valuation.
    for (const vyktest::Call& call : journal.Calls())
      if (call.operation.rfind("VYKINukParm", 0) == 0 || call.operation.rfind("VYKIParm", 0) == 0)
        calls.push_back(call.ToString());
    EXPECT_EQ(calls, c.calls);

    EXPECT_EQ(parm->Type().ToStdString(), c.typeName);
    VYKISpecObject_var spec(parm);
    ASSERT_TRUE(spec) << "a parameter is a spec object of its container";
    EXPECT_EQ(spec->GetType().ToStdString(), c.lateType);
    // Both sides are compared by GetImpl, the object behind the handles, so the parameter must be
    // in this very container and not just in one like it.
    EXPECT_EQ(VYKIContainer_var::Adopt(spec->GetFeatContainer())->GetImpl(), part.cont->GetImpl());
    EXPECT_FALSE(VYKISpecObject_var::Adopt(spec->GetFather())) << "attached to no feature";
    // An empty name is passed on unchanged; the container then numbers the object.
    EXPECT_EQ(parm->Name().ToStdString(), *c.name ? std::string(c.name) : std::string(c.lateType) + ".1");

    VYKIParmAsStored_var stored(parm);
    ASSERT_TRUE(stored);
    // Each value is read back in the unit it was given in. "AngleNormal" must return exactly the
    // stored 90, since Value() would give about 1.5708 for it; the plain makers are read through
    // Value(), with a small tolerance.
    if (c.stored) {
      EXPECT_DOUBLE_EQ(stored->ValueStored(), c.value);
    } else {
      VYKINukInst_var value = parm->Value();
      ASSERT_TRUE(value);
      EXPECT_NEAR(value->AsReal(), c.value, 1e-12);
    }
    EXPECT_EQ(parm->IsHidden(), 0);
    EXPECT_EQ(parm->Visibility(), 0);
    EXPECT_EQ(parm->UserAccess(), 1);
    EXPECT_FALSE(parm->Manipulator());
    EXPECT_EQ(VYKINukRelation_var::Adopt(parm->Relation()), nullptr);
  }
}

// A stored angle of 90 is a right angle; a plain angle of 90 would be 90 radians. The two
// valuations differ, so a maker that used the other one shows here.
TEST_F(ParameterMakers, StoredAndPlainMakersGiveTheValueThroughDifferentValuations) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  // Both calls get the same number, pi/2. Taken as radians it is stored as 90 degrees; taken as
  // stored degrees it is 1.5708 / 180 * pi, about 0.0274 radians.
  VYKINukParm_var plain = factory->CreateAngleParm(kPi / 2, "Angle");
  VYKINukParm_var stored = factory->CreateStoredAngleParm(kPi / 2, "Angle");
  ASSERT_TRUE(plain && stored);
  EXPECT_NE(plain->GetImpl(), stored->GetImpl()) << "two parameters of one name";
  EXPECT_NEAR(VYKIParmAsStored_var(plain)->ValueStored(), 90.0, 1e-9);
  EXPECT_NEAR(stored->Value()->AsReal(), kPi / 2 / 180.0 * kPi, 1e-12);

  // For lengths the two units differ by 1000. The stored 100000 reads as 100000 / 1000 = 100, and
  // the plain 100000 is stored as 100000 * 1000 = 1e8. The tolerance is wider there because the
  // number itself is so large.
  VYKINukParm_var storedLength = factory->CreateStoredLengthParm(100000.0, "Radius");
  VYKINukParm_var plainLength = factory->CreateLengthParm(100000.0, "Radius");
  EXPECT_NEAR(storedLength->Value()->AsReal(), 100.0, 1e-9) << "100000 mm as stored";
  EXPECT_NEAR(VYKIParmAsStored_var(plainLength)->ValueStored(), 1.0e8, 1e-3) << "100000 m";
}

TEST_F(ParameterMakers, EveryCallMakesANewParameterInTheContainer) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  // The container need not be empty at the start, so the names found now are the base of the
  // expected list. Comparing full lists also proves that the two calls add nothing else.
  const std::vector<std::string> before = part.FeatureNames();
  VYKINukParm_var first = factory->CreateStoredLengthParm(0.0, "HStep");
  VYKINukParm_var second = factory->CreateStoredLengthParm(0.0, "HStep");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  std::vector<std::string> expected = before;
  // A name that is given is kept even when it is taken already; numbering is for the empty name.
  expected.insert(expected.end(), {"HStep", "HStep"});
  EXPECT_EQ(part.FeatureNames(), expected);
}

TEST_F(ParameterMakers, WithoutAParameterFactoryNothingIsMade) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  vyktest::FaultPlan plan;
  // Refused after the private factory was obtained, so the makers themselves run and it is their
  // request to the container that fails. They must then return an empty handle without an error.
  plan.Refuse(part.cont, "VYKINukParmFactory");
  const std::vector<std::string> before = part.FeatureNames();
  vyktest::Journal journal;
  for (const MakerCase& c : kMakers) {
    SCOPED_TRACE(c.maker);
    EXPECT_FALSE((factory.Get()->*c.make)(c.value, c.name));
  }
  // The journal spans the whole loop, so one check covers every maker.
  EXPECT_TRUE(EngineCalls(journal).empty());
  EXPECT_EQ(part.FeatureNames(), before);
}

TEST_F(ParameterMakers, EngineErrorsReachTheCallerUnchanged) {
  struct Fault {
    Maker make;
    const char* operation;
  };
  // The stored length and plain angle makers are broken at both steps. A fault in the valuation
  // strikes when the parameter already exists, which is the harder case for releasing references.
  const Fault faults[] = {
      {&VYKIHUXPrivateFactory::CreateStoredLengthParm, "VYKINukParmFactory::CreateLength"},
      {&VYKIHUXPrivateFactory::CreateStoredLengthParm, "VYKIParmAsStored::ValuateStored"},
      {&VYKIHUXPrivateFactory::CreateAngleParm, "VYKINukParmFactory::CreateAngle"},
      {&VYKIHUXPrivateFactory::CreateAngleParm, "VYKINukParm::Valuate"},
      {&VYKIHUXPrivateFactory::CreateRealParm, "VYKINukParmFactory::CreateReal"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.operation);
    // Declared outside the inner block so that the part, the factory and the fault plan are gone
    // before Leaked() is read; inside it, objects still in use would be counted.
    vyktest::LiveObjectAudit perCase;
    {
      Part part;
      VYKIHUXPrivateFactory_var factory = part.Factory();
      vyktest::FaultPlan plan;
      plan.RaiseOnCall(fault.operation);
      const std::string message =
          vyktest::TakeMessage(vyktest::CatchPlatformError([&] { (factory.Get()->*fault.make)(1.0, "P"); }));
      // The text must match in full, so a maker that replaced the error or put it into one of its
      // own would fail. "(call 1)" shows that the first call of the operation raised it.
      EXPECT_EQ(message, std::string("injected fault in ") + fault.operation + " (call 1)");
    }
    EXPECT_EQ(perCase.Leaked(), 0);
  }
}

TEST_F(ParameterMakers, AClosedDocumentMakesNoParameter) {
  Part part;
  VYKIHUXPrivateFactory_var factory = part.Factory();
  // The factory handle was taken while the document was open and is still held, so the maker can
  // be called and the error comes from inside it.
  part.doc->Close();
  VYKError* err = vyktest::CatchPlatformError([&] { factory->CreateLengthParm(1.0, "Length"); });
  ASSERT_NE(err, nullptr) << "the parameter factory's error reaches the caller";
  EXPECT_STREQ(err->GetMessageKey(), "ClosedContainer");
  err->Flush();
}

}  // namespace
