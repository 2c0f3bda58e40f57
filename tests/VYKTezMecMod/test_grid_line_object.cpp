// The picked grid line: its class and registrations, its origin and direction on grids of
// every kind, its limits, its type codes and alias, and every operation it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VYKIAlias.h"
#include "VYKIRepBRepWYDGridLine.h"
#include "VYKLine.h"
#include "VYKTezRepBRepGridLineImpl.h"
#include "geometry_rows.h"
#include "grid_pick_support.h"

namespace {

using Lines = std::vector<std::string>;
using Line = VYKTezRepBRepGridLineImpl;

// Picks grid lines on a real part and questions them through their interfaces, mainly VYKLine. The
// direction comes from the grid and depends on the element type, while the origin is the picked
// point. The remaining curve and line operations are driven from row tables: a table of expected
// answers runs parallel to the rows, and both must keep the same order. A refusal is recognised by
// its error kind, the source file and line that raised it, and its single trace call.
struct GridLineObject : hux_test::AuditedTest {};

TEST_F(GridLineObject, IsAClassOfTheAccessObjectServedOnItsOwnType) {
  VYKMetaClass* meta = Line::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "VYKTezRepBRepGridLineImpl");
  EXPECT_EQ(meta->GetClassKind(), 1);
  EXPECT_EQ(meta->GetBase(), VYKTezRepBRepAccessImpl::MetaObject());
  EXPECT_EQ(meta->GetExtendedTypes(), std::vector<std::string>{"VYKNull"});
  EXPECT_STREQ(meta->GetLibraryName(), "HUXModel");
  EXPECT_EQ(meta->GetInstanceSize(), sizeof(Line));
  EXPECT_EQ(Line::CreateItself(), nullptr);
  // The vectors are compared element by element, so the list must name each interface exactly once
  // and in this order; a registration added to or removed from the class has to be reflected here.
  EXPECT_EQ(hux_test::RegisteredInterfaces("VYKTezRepBRepGridLineImpl"),
            (Lines{"VYKIAlias", "VYKIConnector", "VYKIFeaturize", "VYKILinkableObject", "VYKIOrientation",
                   "VYKIPathAccess", "VYKIRepBRepWYDGridLine", "VYKLine"}));
}

// Grid origin (10, 0, 0), first direction (0, 1, 0), second (0, 0, 1) unless a case sets others.
struct DirectionCase {
  const char* name;
  int type;
  VYKMathVector first, second;
  // Selects what the line gets as its master: the part's grid, nothing, or the working support,
  // which is an object but not a cartesian grid.
  enum Master { Grid, None, NotAGrid } master;
  VYKMathVector expected;
};

// Type 1 takes the grid's first direction and type 2 its second; anything else falls back to (1,
// 0, 0). The grid directions in the cases are along y and z, so an x answer can only be the
// fallback. A grid direction (0, 2, 0) comes back as (0, 2, 0), so callers can't count on a unit
// vector.
TEST_F(GridLineObject, TheDirectionIsTheGridsAsItGivesIt) {
  const VYKMathVector y(0, 1, 0), z(0, 0, 1), x(1, 0, 0);
  const std::vector<DirectionCase> cases = {
      {"type 1: the first direction", 1, y, z, DirectionCase::Grid, y},
      {"type 2: the second direction", 2, y, z, DirectionCase::Grid, z},
      {"type 0", 0, y, z, DirectionCase::Grid, x},
      {"type 3", 3, y, z, DirectionCase::Grid, x},
      {"type 4", 4, y, z, DirectionCase::Grid, x},
      {"no grid", 1, y, z, DirectionCase::None, x},
      {"a master that is no cartesian grid", 2, y, z, DirectionCase::NotAGrid, x},
      {"a direction of length 2 is not normalised", 1, {0, 2, 0}, z, DirectionCase::Grid, {0, 2, 0}},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    hux_test::GridPickPart part;
    part.SetAxis({10, 0, 0}, c.first, c.second);
    VYKBaseUnknown_var master = c.master == DirectionCase::Grid       ? VYKBaseUnknown_var(part.grid)
                                : c.master == DirectionCase::NotAGrid ? VYKBaseUnknown_var(part.workingSupport)
                                                                      : VYKBaseUnknown_var();
    VYKLine_var line = part.Pick<Line, VYKLine>({1.5, 2.5, 0}, c.type, master);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetDirection(), c.expected);
    // Starts from a value no case expects, so a filling form that left its argument alone would be
    // noticed, in the fallback cases too.
    VYKMathDirection filled(7, 7, 7);
    line->GetDirection(filled);
    EXPECT_EQ(filled, c.expected);
    // The two points differ in every case: the grid origin is (10, 0, 0), the pick (1.5, 2.5, 0).
    EXPECT_EQ(line->GetOrigin(), VYKMathPoint(1.5, 2.5, 0)) << "the picked point, not the grid origin";
    VYKMathPoint origin;
    line->GetOrigin(origin);
    EXPECT_EQ(origin, VYKMathPoint(1.5, 2.5, 0));
  }
}

TEST_F(GridLineObject, DimensionTypeCodesAndAlias) {
  hux_test::GridPickPart part;
  VYKLine_var line = part.Pick<Line, VYKLine>({0, 0, 0}, 1);
  EXPECT_EQ(VYKIRepBRepWYDGridLine_var(line)->GetDimension(), 1);
  // The line accepts three codes and refuses the rest. Two of the refused ones, 67108866 and
  // 100663298, are accepted by the point and the plane respectively, so the three kinds of element
  // stay distinguishable.
  for (auto [code, answer] :
       std::vector<std::pair<int, int>>{{1, 1}, {50331650, 1}, {55574531, 1}, {67108866, 0}, {100663298, 0}, {0, 0}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(line->IsATypeOf(code), answer);
  }
  VYKIAlias_var alias(line);
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Line");
  // Setting an alias raises nothing and changes nothing; the next read still gives the fixed text.
  alias->SetAlias("Renamed");
  EXPECT_EQ(alias->GetAlias().ToStdString(), "Grid Line");
}

TEST_F(GridLineObject, LimitsAndNaturalParameters) {
  hux_test::GridPickPart part;
  VYKLine_var line = part.Pick<Line, VYKLine>({0, 0, 0}, 2);
  // Limits of 2 to 5 rather than default ones, so that an untouched argument can be told from one
  // filled with the default limits that the returning form gives.
  VYKCrvLimits limits(2.0, 5.0);
  line->GetLimits(limits);
  EXPECT_EQ(limits, VYKCrvLimits(2.0, 5.0)) << "left as it came";
  EXPECT_EQ(line->GetLimits(), VYKCrvLimits());
  EXPECT_EQ(line->GetMaxLimits(), VYKCrvLimits());
  EXPECT_EQ(line->GetInternalMaxLimits(3), VYKCrvLimits());
  EXPECT_EQ(line->GetInternalLimits(-1), VYKCrvLimits());
  // The filling form refuses, although the returning form of the same name answers with default
  // limits.
  EXPECT_EQ(hux_test::Outcome([&] { line->GetMaxLimits(limits); }).error, "impossible");
  // The natural parameter is 0 whatever the input, here 42, and the reverse conversion leaves its
  // output as it was: 9 goes in and t stays 3. The two are therefore not inverses of each other.
  EXPECT_EQ(line->GetNaturalParamFromParam(VYKCrvParam(42.0)), 0.0);
  VYKCrvParam t(3.0);
  line->GetParamFromNaturalParam(9.0, t);
  EXPECT_EQ(t, VYKCrvParam(3.0));
  line->Lock();
  line->Unlock();
}

// The answers of the curve and line rows, in the tables' order: "" for none.
const std::vector<std::string> kCurveAnswers = {
    "not yet",    "not yet",    "not yet",    "not yet",  // EvalPoint and derivatives
    "impossible", "impossible", "not yet",    "not yet",  // CreateParam: filling, returning
    "not yet",    "not yet",    "not yet",                // GetParamReference ... GetKnotVector
    "",           "",           "impossible", "",           "impossible", "", "impossible", "",  // the limits
    "impossible", "not yet",    "impossible", "not yet",                                         // start and end limits
    "not yet",    "not yet",    "not yet",                                                       // equations, IsClosed
    "impossible", "impossible", "impossible", "impossible",  // invariance and confusion
    "impossible", "not yet",    "impossible", "not yet",     // internal boxes
    "not yet",    "not yet",    "not yet",                   // math curve, geometric rep
    "not yet",    "not yet",    "not yet",    "not yet",     // GetParam, ComputeParam
    "not yet",    "not yet",                                 // IsContaining, GetOwner
    "impossible", "impossible", "impossible", "impossible",  // Eval
    "impossible", "impossible", "impossible",                // SetLimits, equations
    "",           "",                                        // natural parameters
    "impossible", "impossible", "impossible", "impossible",  // original limits ... GetBox
    "",           "",           "impossible", "impossible",  // Lock, Unlock, math curve
};
// Matched to the line rows by index: the first four answer, the last four refuse.
const std::vector<std::string> kLineAnswers = {"", "", "", "", "impossible", "impossible", "impossible", "impossible"};

TEST_F(GridLineObject, EveryRefusalThroughTheLineTie) {
  hux_test::GridPickPart part;
  VYKLine_var line = part.Pick<Line, VYKLine>({0, 0, 0}, 1);
  // Checks one row. An empty expected string means no error and no trace call, and the return then
  // leaves only this lambda, so the loop goes on with the next row. A refusal must come from the
  // line's own source file, which shows that the line's class raised it and not the access object
  // it derives from.
  auto check = [&](const std::string& name, const std::string& expected, const std::function<void()>& call) {
    SCOPED_TRACE(name);
    hux_test::RaiseOutcome o = hux_test::Outcome(call);
    EXPECT_EQ(o.error, expected);
    if (expected.empty()) {
      EXPECT_TRUE(o.hooks.empty());
      return;
    }
    EXPECT_NE(o.file.find("VYKTezRepBRepGridLineImpl"), std::string::npos) << o.file;
    EXPECT_EQ(o.hooks, hux_test::HookFor(o));
  };
  const auto curveRows = hux_test::CurveRows<VYKCurve>();
  // Has to stop the test when the sizes differ, since the loop uses the row index on the answer
  // table without a bounds check.
  ASSERT_EQ(curveRows.size(), kCurveAnswers.size());
  for (size_t i = 0; i < curveRows.size(); ++i)
    check(curveRows[i].name, kCurveAnswers[i], [&] { curveRows[i].call(line.Get()); });
  const auto lineRows = hux_test::LineRows<VYKLine>();
  ASSERT_EQ(lineRows.size(), kLineAnswers.size());
  for (size_t i = 0; i < lineRows.size(); ++i)
    check(lineRows[i].name, kLineAnswers[i], [&] { lineRows[i].call(line.Get()); });
  // The base operations come from the access object's own file.
  for (const auto& row : hux_test::GeometryBaseRows<VYKGeometry>()) {
    // The line answers this one itself, as the type code test shows, so the table of the access
    // object's answers doesn't apply to it.
    if (row.name == "IsATypeOf") continue;
    SCOPED_TRACE(row.name);
    hux_test::RaiseOutcome o = hux_test::Outcome([&] { row.call(line.Get()); });
    auto answer = hux_test::GridGeometryAnswers().at(row.name);
    if (answer == hux_test::GeometryAnswer::Impossible || answer == hux_test::GeometryAnswer::NotYet) {
      EXPECT_NE(o.file.find("VYKTezRepBRepAccessImpl"), std::string::npos);
      EXPECT_EQ(o.hooks, hux_test::HookFor(o));
    }
  }
}

TEST_F(GridLineObject, ForwardersRaiseTheirTwinsError) {
  hux_test::GridPickPart part;
  VYKLine_var line = part.Pick<Line, VYKLine>({0, 0, 0}, 1);
  VYKSoftwareConfiguration* config = new VYKSoftwareConfiguration;
  VYKCrvParam t;
  VYKCrvLimits limits;
  VYKMathTransformation1D reparam;
  VYKCurve* projected = nullptr;
  // Two outcomes with the same source line were raised by the same statement, which is how a
  // forwarder is shown to pass the call on. The one trace call shows that it adds no refusal of
  // its own on the way.
  auto same = [](const hux_test::RaiseOutcome& forwarder, const hux_test::RaiseOutcome& twin) {
    EXPECT_EQ(forwarder.error, twin.error);
    EXPECT_EQ(forwarder.line, twin.line) << "raised by the twin";
    EXPECT_EQ(forwarder.hooks.size(), 1u);
  };
  same(hux_test::Outcome([&] { line->ComputeParam(config, {}, t, limits); }),
       hux_test::Outcome([&] { line->GetParam({}, t, limits); }));
  // A null configuration leads to the same kind of refusal, so the configuration isn't needed to
  // get there.
  EXPECT_EQ(hux_test::Outcome([&] { line->ComputeParam(nullptr, {}, t); }).error, "not yet");
  same(hux_test::Outcome([&] { line->ComputeInvariant(config, {}, reparam); }),
       hux_test::Outcome([&] { line->IsInvariant({}, reparam); }));
  same(hux_test::Outcome([&] { line->ComputeConfusedCurves(config, {}, nullptr, reparam); }),
       hux_test::Outcome([&] { line->IsConfused({}, nullptr, reparam); }));
  same(hux_test::Outcome([&] { line->CreateMathCurve(config); }), hux_test::Outcome([&] { line->GetMathCurve(); }));
  same(hux_test::Outcome([&] { line->ComputeProjection(config, nullptr, projected, nullptr, nullptr); }),
       hux_test::Outcome([&] { line->CreateProjection(nullptr, projected, nullptr, nullptr); }));
  same(hux_test::Outcome([&] { line->ComputeMathCurve(config); }), hux_test::Outcome([&] { line->HasMathCurve(); }));
  // Neither the forwarder nor its twin wrote the output before raising.
  EXPECT_EQ(projected, nullptr);
  // The configuration is held by a plain pointer, so the test gives up its reference itself, after
  // the last call that uses it.
  config->Release();
}

}  // namespace
