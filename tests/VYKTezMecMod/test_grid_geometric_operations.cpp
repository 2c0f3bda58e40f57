// The geometric-object operations of the grid element access object: the default tolerance,
// the null answers, and the refusals, each after one call of the trace hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/hux_test_part.h"
#include "VYKTesting.h"
#include "VYKTezRepBRepAccessImpl.h"
#include "geometry_rows.h"

namespace {

using Access = VYKSmartPtr<VYKTezRepBRepAccessImpl>;
using Lines = std::vector<std::string>;

// Runs the table of base geometric operations on an access object that has no grid, and checks
// each answer or refusal together with the trace a refusal leaves. The object is built afresh for
// each test from the point, so the point has to be declared before it. TearDown drops the object
// first, because a fixture member would otherwise hold it until after the base class's teardown
// has run.
struct GridGeometricOperations : hux_test::AuditedTest {
  VYKMathPoint at{1.0, 2.0, 3.0};
  Access access = Access::Adopt(new VYKTezRepBRepAccessImpl(VYKBaseUnknown_var(), at, VYKMfGridPoint));
  void TearDown() override {
    access = nullptr;
    AuditedTest::TearDown();
  }
};

TEST_F(GridGeometricOperations, EveryRowAnswersAsItsNameSays) {
  const auto rows = hux_test::GeometryBaseRows<VYKTezRepBRepAccessImpl>();
  EXPECT_EQ(rows.size(), 44u) << "the base operations but the two reference counts";
  std::vector<int> lines;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The iterator is compared with the end of a second call, so GridGeometryAnswers has to return
    // the same map each time.
    auto expected = hux_test::GridGeometryAnswers().find(row.name);
    ASSERT_NE(expected, hux_test::GridGeometryAnswers().end()) << "every row has an answer";
    vyktest::Journal journal;
    VYKError* err = vyktest::CatchPlatformError([&] { row.call(access.Get()); });
    if (expected->second == hux_test::GeometryAnswer::Impossible ||
        expected->second == hux_test::GeometryAnswer::NotYet) {
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf(hux_test::ErrorKindOf(expected->second))) << err->IsA();
      const std::string file = err->GetSourceFile();
      EXPECT_NE(file.find("VYKTezRepBRepAccessImpl"), std::string::npos) << file;
      // The journal is new for each row, so this exact comparison allows one hook call and no
      // more, carrying the line and file of the error itself.
      EXPECT_EQ(journal.Lines("VYKMmrBftier"), Lines{"VYKMmrBftier::ZyvaMmrBftier(VYKMfRaise; 33339, " +
                                                     std::to_string(err->GetSourceLine()) + ", " + file + ")"});
      lines.push_back(err->GetSourceLine());
      err->Flush();
    } else {
      EXPECT_EQ(err, nullptr);
      EXPECT_TRUE(journal.Lines("VYKMmrBftier").empty());
    }
  }
  // Of the 44 rows, 38 raise; the six left over are as many as the next test checks one by one.
  EXPECT_EQ(lines.size(), 38u) << "16 impossible and 22 not yet implemented";
}

TEST_F(GridGeometricOperations, TheAnswersThatRaiseNothing) {
  EXPECT_EQ(&access->GetToleranceObject(), &VYKGetDefaultTolerance());
  EXPECT_EQ(access->GetContainer(), nullptr);
  EXPECT_EQ(access->GetImplementJOM(), nullptr);
  EXPECT_EQ(access->IsImplementJOMRemoved(), 0);
  EXPECT_EQ(access->IsSameTypeAs(nullptr), 0);
  EXPECT_EQ(access->IsJOMGen1(), 0);
  // None of them reads the object: an object with a master and another point answers alike.
  EXPECT_EQ(access->GetMathPickedPoint(), at);
}

}  // namespace
