// Bad inputs, beside the fault sweep and driven the same way: every built operation with each
// kind of bad input (empty ones, inputs of a closed document, non-finite and extreme numbers,
// odd and taken names). Each either gives a result or raises a platform error that says what is
// wrong; it never crashes, never throws anything else, leaves nothing that refers to what is
// gone, and leaks nothing. Where the creators' description states the outcome of such an input,
// a second table holds it.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKTesting.h"
#include "factory_sweep.h"

namespace {

using factory_sweep::BuiltOperations;
using factory_sweep::ExpectNothingRefersToWhatIsGone;
using factory_sweep::Factory;
using factory_sweep::FactoryName;
using factory_sweep::Flavour;
using factory_sweep::FlavourName;
using factory_sweep::Maker;
using factory_sweep::MakerOf;
using factory_sweep::Operation;
using factory_sweep::Outcome;
using factory_sweep::SweepPart;

const Flavour kBadFlavours[] = {Flavour::Empty,   Flavour::ClosedDocument, Flavour::NonFinite,
                                Flavour::Extreme, Flavour::OddName,        Flavour::TakenName};

// How a call ended: what it gave back, or the kind and key of the platform error it raised.
struct Ending {
  bool raised = false;
  Outcome outcome;
  std::string errorKind, errorKey, errorText;
};

Ending Call(const Maker& maker, SweepPart& part) {
  Ending ending;
  VYKError* err = nullptr;
  try {
    err = vyktest::CatchPlatformError([&] { ending.outcome = maker.call(part); });
  } catch (const std::exception& e) {
    ADD_FAILURE() << "an exception that is no platform error: " << e.what();
  }
  if (err) {
    ending.raised = true;
    ending.errorKind = err->IsA();
    ending.errorKey = err->GetMessageKey();
    ending.errorText = err->GetMessageText();
    err->Flush();
  }
  return ending;
}

TEST(BadInputs, EveryBuiltOperationGivesAResultOrAClearPlatformErrorAndLeavesNothingBroken) {
  int cases = 0, results = 0, errors = 0;
  std::map<std::string, int> byKey;
  for (const Operation& op : BuiltOperations()) {
    const Maker* maker = MakerOf(op);
    ASSERT_NE(maker, nullptr) << op.name << " is built but has no argument maker";
    for (Flavour flavour : kBadFlavours) {
      SCOPED_TRACE(std::string(FactoryName(op.factory)) + " " + op.name + " with " + FlavourName(flavour));
      vyktest::LiveObjectAudit audit;
      {
        SweepPart part(flavour);
        const Ending ending = Call(*maker, part);
        ++cases;
        if (ending.raised) {
          ++errors;
          ++byKey[ending.errorKind + " " + ending.errorKey];
          EXPECT_FALSE(ending.errorText.empty()) << "a platform error that says nothing: " << ending.errorKind;
        } else {
          ++results;
        }
        ExpectNothingRefersToWhatIsGone(part);
      }
      EXPECT_EQ(audit.Leaked(), 0) << "objects left alive once the document is closed";
    }
  }
  std::cout << "bad inputs: " << cases << " cases, " << results << " results, " << errors << " platform errors";
  for (const auto& [key, count] : byKey) std::cout << "; " << key << " " << count;
  std::cout << "\n";
}

// The outcomes stated for bad inputs. `made` tells a result from an empty one; `key` names the
// error expected instead, "" for none.
struct Stated {
  Factory factory;
  const char* operation;
  Flavour flavour;
  bool made;
  const char* key;
  const char* why;
};
const Stated kStated[] = {
    {Factory::Public, "CreateLineDatumPtDirCoord", Flavour::Empty, true, "",
     "null pointers: a line along (1, 0, 0) through (0, 0, 0)"},
    {Factory::Public, "CreateLineDatumPtPtCoord", Flavour::Empty, false, "CoincidentPoints",
     "null pointers: a line from (0, 0, 0) to (0, 0, 0), whose error reaches the caller"},
    {Factory::Public, "CreatePointDatum", Flavour::Empty, false, "VYKNullVarError",
     "a null coordinate pointer is refused, never read"},
    {Factory::Public, "CreatePointCoord", Flavour::Empty, true, "", "empty inputs go to the setters as they are"},
    {Factory::Public, "CreateLinePtPt", Flavour::Empty, true, "", "every input of the line is optional"},
    {Factory::Public, "CreateZeroDim", Flavour::ClosedDocument, true, "", "it takes no input"},
    {Factory::Public, "CreatePointCoord", Flavour::ClosedDocument, true, "",
     "inputs of a closed document are handed to the setters like any others"},
    {Factory::Private, "CreatePointTypeObject", Flavour::Extreme, false, "", "an index the family does not have"},
    {Factory::Private, "CreateSweepTypeObject", Flavour::Extreme, false, "", "an index the family does not have"},
    {Factory::Private, "CreateLineDatumPtDir", Flavour::Empty, false, "ZeroDirection", "a line along no direction"},
    {Factory::Private, "CreateLineDatumPtPt", Flavour::Empty, false, "CoincidentPoints", "a line through one point"},
    {Factory::Private, "CreatePointDatum", Flavour::NonFinite, false, "NotFinite", "a point at NaN"},
    {Factory::Private, "CreatePointDatum", Flavour::Extreme, false, "OutOfReach", "a point at 1e308"},
    {Factory::Private, "CreatePlaneDatum", Flavour::Extreme, false, "OutOfReach", "a plane through 1e308"},
    {Factory::Public, "CreateAxisExplicit", Flavour::Extreme, false, "OutOfReach",
     "reference number INT_MIN reads the triples given: an origin at 1e308"},
    {Factory::Private, "CreateNoModifyPlaneDatum", Flavour::TakenName, true, "",
     "a taken name is not given, the plane is still made"},
    {Factory::Private, "CreatePointDatum", Flavour::OddName, true, "", "any name is an alias"},
};

TEST(BadInputs, TheOutcomesStatedForBadInputsHold) {
  for (const Stated& s : kStated) {
    SCOPED_TRACE(std::string(s.operation) + " with " + FlavourName(s.flavour) + ": " + s.why);
    const Maker* maker = MakerOf({s.factory, s.operation});
    ASSERT_NE(maker, nullptr);
    SweepPart part(s.flavour);
    const Ending ending = Call(*maker, part);
    if (*s.key) {
      EXPECT_TRUE(ending.raised);
      EXPECT_TRUE(ending.errorKey == s.key || ending.errorKind == s.key) << ending.errorKind << " " << ending.errorKey;
    } else {
      EXPECT_FALSE(ending.raised) << ending.errorText;
      EXPECT_EQ(ending.outcome.Made(), s.made);
    }
  }
}

// The datum forwarding with no object to forward to answers its own status.
TEST(BadInputs, ForwardingToNoDatumAnswersEFail) {
  SweepPart part(Flavour::Empty);
  EXPECT_EQ(part.factory->ForwardToDatum(part.in.point, part.in.Payload(), 0), E_FAIL);
}

}  // namespace
