// The fault sweep: every built operation of the public and the private factory, called with
// valid inputs, has each of its journaled platform calls fail in turn (the nth of the run,
// whatever its operation), once as a platform error and once as an exception that is no
// platform error. After every try: the same error reaches the caller; what the container holds
// is what it held when the call failed (nothing made before the fault is removed, nothing is
// made after it) and refers to nothing removed; a second run succeeds; and once the document
// is closed no object is left alive. An operation described to discard the error of a call
// (its row lists the call) carries on past it instead.
#include <gtest/gtest.h>

#include <iostream>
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
using factory_sweep::InterfaceOperations;
using factory_sweep::Maker;
using factory_sweep::MakerOf;
using factory_sweep::Makers;
using factory_sweep::Operation;
using factory_sweep::Outcome;
using factory_sweep::SweepPart;

std::string Label(const Operation& op) { return std::string(FactoryName(op.factory)) + " " + op.name; }

// The journaled calls of an undisturbed run, and whether it made something.
struct Baseline {
  std::vector<std::string> calls;
  bool made = false;
};
Baseline RunUndisturbed(const Maker& maker) {
  Baseline baseline;
  // A first run fills what the process keeps once made (implementation objects looked up at run
  // time): every later run then makes the same calls.
  {
    SweepPart warmUp;
    maker.call(warmUp);
  }
  vyktest::LiveObjectAudit audit;
  {
    SweepPart part;
    vyktest::Journal journal;
    baseline.made = maker.call(part).Made();
    for (const vyktest::Call& c : journal.Calls()) baseline.calls.push_back(c.operation);
  }
  EXPECT_EQ(audit.Leaked(), 0) << "an undisturbed run";
  return baseline;
}

// One try: call `nth` fails, as a platform error or as a foreign exception.
void Try(const Maker& maker, const Baseline& baseline, int nth, bool foreign) {
  const std::string failing = baseline.calls[static_cast<size_t>(nth - 1)];
  SCOPED_TRACE("call " + std::to_string(nth) + " (" + failing + ")" + (foreign ? ", foreign" : ", platform error"));
  vyktest::LiveObjectAudit audit;
  {
    SweepPart part;
    std::vector<std::string> heldWhenItFailed;
    std::string failed;
    {
      vyktest::FaultPlan plan;
      plan.OnFire([&](const std::string& operation) {
        failed = operation;
        heldWhenItFailed = part.FeatureNames();
      });
      if (foreign) {
        plan.ThrowForeignOnAnyCall(nth);
        try {
          maker.call(part);
          ADD_FAILURE() << "the foreign exception did not reach the caller";
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(std::string(e.what()), vyktest::FaultPlan::LastInjectedText()) << "passed on untouched";
        }
      } else if (maker.discarded.count(failing)) {
        plan.RaiseOnAnyCall(nth);
        VYKError* err = vyktest::CatchPlatformError([&] { maker.call(part); });
        EXPECT_EQ(err, nullptr) << "an error described as discarded reached the caller";
        if (err) err->Flush();
      } else {
        plan.RaiseOnAnyCall(nth);
        VYKError* err = vyktest::CatchPlatformError([&] { maker.call(part); });
        EXPECT_NE(err, nullptr) << "the platform error did not reach the caller";
        if (err) {
          EXPECT_EQ(static_cast<const VYKBaseUnknown*>(err), vyktest::FaultPlan::LastInjectedError())
              << "not the same error object: " << err->GetMessageText();
          err->Flush();
        }
      }
    }
    EXPECT_EQ(failed, failing) << "the same run fails at the same call";
    const bool carriedOn = !foreign && maker.discarded.count(failing);
    if (!carriedOn) {
      EXPECT_EQ(part.FeatureNames(), heldWhenItFailed) << "what was made before the fault stays, and only that";
    }
    ExpectNothingRefersToWhatIsGone(part);

    Outcome again;
    VYKError* err = vyktest::CatchPlatformError([&] { again = maker.call(part); });
    EXPECT_EQ(err, nullptr) << "a second run: " << vyktest::TakeMessage(err);
    EXPECT_EQ(again.Made(), baseline.made) << "a second run makes what an undisturbed one makes";
    ExpectNothingRefersToWhatIsGone(part);
  }
  EXPECT_EQ(audit.Leaked(), 0) << "objects left alive once the document is closed";
}

TEST(FaultSweep, EveryCallOfEveryBuiltOperationFailsInTurnAndLeavesNothingInconsistent) {
  const std::vector<Operation> built = BuiltOperations();
  ASSERT_FALSE(built.empty());
  int operations = 0, points = 0, tries = 0;
  for (const Operation& op : built) {
    SCOPED_TRACE(Label(op));
    const Maker* maker = MakerOf(op);
    if (!maker) {
      ADD_FAILURE() << Label(op) << " is built but has no argument maker: add its row to factory_sweep.h";
      continue;
    }
    const Baseline baseline = RunUndisturbed(*maker);
    EXPECT_FALSE(baseline.calls.empty()) << "an operation that makes no journaled call cannot be swept";
    ++operations;
    for (int nth = 1; nth <= static_cast<int>(baseline.calls.size()); ++nth) {
      ++points;
      for (bool foreign : {false, true}) {
        Try(*maker, baseline, nth, foreign);
        ++tries;
        if (HasFatalFailure()) return;
      }
    }
  }
  std::cout << "fault sweep: " << operations << " operations, " << points << " injection points, " << tries
            << " tries\n";
  RecordProperty("operations", operations);
  RecordProperty("injection_points", points);
  RecordProperty("tries", tries);
}

// The table names only operations of the two interfaces, once each; its rows for operations
// not built yet wait there unused.
TEST(FaultSweep, EachArgumentMakerNamesAnOperationOfItsFactoryOnce) {
  const std::vector<Operation> all = InterfaceOperations();
  for (const Maker& maker : Makers()) {
    SCOPED_TRACE(maker.operation);
    int known = 0, rows = 0;
    for (const Operation& op : all) known += op.factory == maker.factory && op.name == maker.operation;
    for (const Maker& other : Makers())
      rows += other.factory == maker.factory && std::string(other.operation) == maker.operation;
    EXPECT_EQ(known, 1);
    EXPECT_EQ(rows, 1);
  }
  // Every not-yet-built row names an operation of its interface.
  for (const std::string& name : factory_sweep::PrivateLater()) {
    int known = 0;
    for (const Operation& op : all) known += op.factory == Factory::Private && op.name == name;
    EXPECT_EQ(known, 1) << name;
  }
}

}  // namespace
