// The line and axis creators of the public factory: the order of their steps (configuration
// before the kind, then the tolerance), their setters with the optional inputs, the orientation
// through the line family, the explicit line, the datum lines and their normalised direction,
// the axis line with its style and the explicit axis over its reference numbers; and the
// failure paths of the protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKIVisProperties.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using factory_test::Concat;
using factory_test::IntegerOf;
using factory_test::Lines;
using factory_test::TypeObjectOf;

// A part with its factory and a few inputs, made before any journal starts.
struct Part : factory_test::FactoryPart {
  // The inputs are made in declaration order, after the base has set up the document and factory.
  // The names noted here are the ones the expected journal lines spell out, so another feature of
  // the same late type made earlier would shift the numbers and break those lines.
  VYKISpecObject_var point = factory->CreateZeroDim();  // HUXZeroDim.1
  VYKISpecObject_var curve = factory->CreateMonoDim();  // HUXMonoDim.1
  VYKISpecObject_var surface = factory->CreateBiDim();  // HUXBiDim.1
  VYKINukParm_var first = Length("First", 1.0);
  VYKINukParm_var second = Length("Second", 2.0);
  VYKINukParm_var angle = VYKINukParmFactory_var(cont)->CreateAngle("Angle", 0.5);
  // The body runs before the members are destroyed, so the document is closed while the input
  // handles still exist.
  ~Part() { doc->Close(); }
};

struct LineCreators : hux_test::AuditedTest {};

// The steps of an operation: the journal without the attribute writes that the kind setters
// and the datum mode make for themselves (the stamp of "Type", "TypeObject" and "fixed" stays).
Lines LineSteps(const vyktest::Journal& journal) {
  // An attribute write passes only if it names one of the three kept attributes.
  // "SetInteger(HUXLine.1; Type, 1, 0)" stays, while "SetInteger(HUXLinePtDir.1; Orientation, -1,
  // 0)" is dropped. Lines of other interfaces pass unchanged and in order.
  Lines steps;
  for (const std::string& line : journal.Lines()) {
    const bool write = line.rfind("VYKISpecAttrAccess::", 0) == 0;
    // The separators are part of the search text, so the whole attribute name must match. "; Type,
    // " does not match a write of "TypeObject", which is why that one has its own test.
    const bool kept = line.find("; Type, ") != std::string::npos || line.find("; TypeObject, ") != std::string::npos ||
                      line.find("; fixed, ") != std::string::npos;
    if (!write || kept) steps.push_back(line);
  }
  return steps;
}

// What the first steps of a sub-typed line journal: the line, its configuration, the type
// object of the kind (made and configured by the private factory), the stamp, the tolerance.
Lines LinePrologue(int index, const std::string& typeObject) {
  // For index 1 and "HUXLinePtDir" this gives seven lines: HUXLine.1 is made and configured, then
  // HUXLinePtDir.1 is made and configured, then HUXLine.1 gets Type 1 and TypeObject
  // HUXLinePtDir.1, and finally its tolerance. The type object must exist before the stamp can
  // refer to it.
  return {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXLine, VYKHybridShape.feat, )",
          "VYKIAlgorithmConfiguration::InitConfiguration(HUXLine.1)",
          "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + typeObject + ", VYKHybridShape.feat, )",
          "VYKIAlgorithmConfiguration::InitConfiguration(" + typeObject + ".1)",
          "VYKISpecAttrAccess::SetInteger(HUXLine.1; Type, " + std::to_string(index) + ", 0)",
          "VYKISpecAttrAccess::SetSpecObject(HUXLine.1; TypeObject, " + typeObject + ".1, 0)",
          "VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(HUXLine.1)"};
}

// The sub-type tests of the line family, by index.
struct LineTest {
  int index;
  int (*test)(VYKBaseUnknown*, const IID&);
};
// A new line kind needs an entry here as well, otherwise ExpectLineKind does not notice when its
// test also answers 1 on another kind.
const LineTest kLineTests[] = {
    {0, VYKTezIsAPtPtLine},   {1, VYKTezIsAPtDirLine},     {2, VYKTezIsAAngleLine},     {3, VYKTezIsATangencyLine},
    {4, VYKTezIsANormalLine}, {5, VYKTezIsABiTangentLine}, {6, VYKTezIsABisectingLine}, {30, VYKTezIsAnExplicitLine},
};

// Runs the whole table on one feature and expects exactly one test to answer 1. For index 2 that
// is VYKTezIsAAngleLine, and the other seven must answer 0, so overlapping tests fail here too. An
// index outside the table would require 0 from all eight.
void ExpectLineKind(VYKBaseUnknown* line, int index) {
  for (const LineTest& t : kLineTests)
    EXPECT_EQ(t.test(line, IID_VYKBaseUnknown), t.index == index ? 1 : 0) << "sub-type test of kind " << t.index;
}

// ===== The sub-typed lines.

struct SubTypedCase {
  // One sub-typed creator call with the journal it must leave. The creators return different
  // interface handles, so each lambda converts its result to VYKBaseUnknown_var to fit the one
  // function type.
  const char* name;
  int index;
  const char* typeObject;
  std::function<VYKBaseUnknown_var(Part&)> create;
  Lines setters;  // between the tolerance and the datum mode, the orientation included
};

// The last step expected of a sub-typed line, after its setters and orientation. It goes with the
// ReadDatumInfo result of 0 checked in the tests.
const std::string kDatum0 = "VYKISurfacicDatumBehavior::UnsetDatum(HUXLine.1)";

const SubTypedCase kSubTypedCases[] = {
    {"two points, each input given",
     0,
     "HUXLinePtPt",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLinePtPt(p.point, p.curve, p.surface)); },
     {"VYKIHUXLinePtPt::SetFirstPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLinePtPt::SetSecondPoint(HUXLine.1; HUXMonoDim.1)",
      "VYKIHUXLinePtPt::SetSupport(HUXLine.1; HUXBiDim.1)"}},
    {"two points, every input empty: no setter",
     0,
     "HUXLinePtPt",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLinePtPt(nullptr, nullptr, nullptr)); },
     {}},
    {"two points without support",
     0,
     "HUXLinePtPt",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLinePtPt(p.point, p.curve, nullptr)); },
     {"VYKIHUXLinePtPt::SetFirstPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLinePtPt::SetSecondPoint(HUXLine.1; HUXMonoDim.1)"}},
    {"point and direction, with support",
     1,
     "HUXLinePtDir",
     [](Part& p) {
       // The two empty inputs are treated differently: the empty direction still reaches
       // SetDirection as "(null)", whereas an empty support gets no setter at all, as the next
       // case shows. The support is set before the orientation although it comes after it in the
       // argument list.
       return VYKBaseUnknown_var(p.factory->CreateLinePtDir(p.point, nullptr, p.first, p.second, -1, p.surface));
     },
     {"VYKIHUXLinePtDir::SetRefPoint(HUXLine.1; HUXZeroDim.1)", "VYKIHUXLinePtDir::SetDirection(HUXLine.1; (null))",
      "VYKIHUXLinePtDir::SetValues(HUXLine.1; First, Second)", "VYKIHUXLinePtDir::SetSupport(HUXLine.1; HUXBiDim.1)",
      "VYKIHUXLine::SetOrientation(HUXLine.1; -1)"}},
    {"point and direction, without support",
     1,
     "HUXLinePtDir",
     [](Part& p) {
       // Differs from the case above by the missing SetSupport step and by the sign of the
       // orientation, so both the optional step and the value handed through are covered.
       return VYKBaseUnknown_var(p.factory->CreateLinePtDir(p.point, nullptr, p.first, p.second, 1, nullptr));
     },
     {"VYKIHUXLinePtDir::SetRefPoint(HUXLine.1; HUXZeroDim.1)", "VYKIHUXLinePtDir::SetDirection(HUXLine.1; (null))",
      "VYKIHUXLinePtDir::SetValues(HUXLine.1; First, Second)", "VYKIHUXLine::SetOrientation(HUXLine.1; 1)"}},
    {"angle, geodesic",
     2,
     "HUXLineAngle",
     [](Part& p) {
       // The 1 in the middle asks for the geodesic form and the final 0 is the orientation.
       // SetGeodesic takes no value, so the flag shows only in whether the step is there. An
       // orientation of 0 is still written and not taken as absent.
       return VYKBaseUnknown_var(
           p.factory->CreateLineAngle(p.curve, p.surface, p.point, 1, p.first, p.second, p.angle, 0));
     },
     {"VYKIHUXLineAngle::SetCurve(HUXLine.1; HUXMonoDim.1)", "VYKIHUXLineAngle::SetSupport(HUXLine.1; HUXBiDim.1)",
      "VYKIHUXLineAngle::SetRefPoint(HUXLine.1; HUXZeroDim.1)", "VYKIHUXLineAngle::SetValues(HUXLine.1; First, Second)",
      "VYKIHUXLineAngle::SetAngle(HUXLine.1; Angle)", "VYKIHUXLineAngle::SetGeodesic(HUXLine.1)",
      "VYKIHUXLine::SetOrientation(HUXLine.1; 0)"}},
    {"angle, not geodesic: no SetGeodesic",
     2,
     "HUXLineAngle",
     [](Part& p) {
       // Flag and orientation are swapped against the case above, 0 and 1 instead of 1 and 0. A
       // creator that mixed up the two integers would fail both cases.
       return VYKBaseUnknown_var(
           p.factory->CreateLineAngle(p.curve, p.surface, p.point, 0, p.first, p.second, p.angle, 1));
     },
     {"VYKIHUXLineAngle::SetCurve(HUXLine.1; HUXMonoDim.1)", "VYKIHUXLineAngle::SetSupport(HUXLine.1; HUXBiDim.1)",
      "VYKIHUXLineAngle::SetRefPoint(HUXLine.1; HUXZeroDim.1)", "VYKIHUXLineAngle::SetValues(HUXLine.1; First, Second)",
      "VYKIHUXLineAngle::SetAngle(HUXLine.1; Angle)", "VYKIHUXLine::SetOrientation(HUXLine.1; 1)"}},
    {"tangency, with support",
     3,
     "HUXLineTangency",
     [](Part& p) {
       // The support is the last argument, yet its setter comes between SetValues and
       // SetOrientation, which is the order the journal comparison insists on.
       return VYKBaseUnknown_var(p.factory->CreateLineTangency(p.curve, p.point, p.first, p.second, 1, p.surface));
     },
     {"VYKIHUXLineTangency::SetCurve(HUXLine.1; HUXMonoDim.1)",
      "VYKIHUXLineTangency::SetRefPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLineTangency::SetValues(HUXLine.1; First, Second)",
      "VYKIHUXLineTangency::SetSupport(HUXLine.1; HUXBiDim.1)", "VYKIHUXLine::SetOrientation(HUXLine.1; 1)"}},
    {"tangency, without support",
     3,
     "HUXLineTangency",
     [](Part& p) {
       // Without a support the setter is left out altogether, unlike the bi-tangent and bisecting
       // kinds, which pass an empty one on.
       return VYKBaseUnknown_var(p.factory->CreateLineTangency(p.curve, p.point, p.first, p.second, -1, nullptr));
     },
     {"VYKIHUXLineTangency::SetCurve(HUXLine.1; HUXMonoDim.1)",
      "VYKIHUXLineTangency::SetRefPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLineTangency::SetValues(HUXLine.1; First, Second)", "VYKIHUXLine::SetOrientation(HUXLine.1; -1)"}},
    {"normal",
     4,
     "HUXLineNormal",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLineNormal(p.surface, p.point, p.first, p.second, -1)); },
     {"VYKIHUXLineNormal::SetRefSkin(HUXLine.1; HUXBiDim.1)", "VYKIHUXLineNormal::SetRefPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLineNormal::SetValues(HUXLine.1; First, Second)", "VYKIHUXLine::SetOrientation(HUXLine.1; -1)"}},
    {"bi-tangent, an empty support still handed on",
     5,
     "HUXLineBiTangent",
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateLineBiTangent(p.curve, p.surface, nullptr)); },
     {"VYKIHUXLineBiTangent::SetElement1(HUXLine.1; HUXMonoDim.1)",
      "VYKIHUXLineBiTangent::SetElement2(HUXLine.1; HUXBiDim.1)",
      "VYKIHUXLineBiTangent::SetSupport(HUXLine.1; (null))"}},
    {"bisecting",
     6,
     "HUXLineBisecting",
     [](Part& p) {
       // The two integers are the orientation -1 and the solution type 2, in that argument order,
       // but the solution type is set first. The distinct values make an exchange visible. The
       // empty fourth input still gives a SetSupport step.
       return VYKBaseUnknown_var(
           p.factory->CreateLineBisecting(p.curve, p.surface, p.point, nullptr, p.first, p.second, -1, 2));
     },
     {"VYKIHUXLineBisecting::SetElement1(HUXLine.1; HUXMonoDim.1)",
      "VYKIHUXLineBisecting::SetElement2(HUXLine.1; HUXBiDim.1)",
      "VYKIHUXLineBisecting::SetRefPoint(HUXLine.1; HUXZeroDim.1)",
      "VYKIHUXLineBisecting::SetSupport(HUXLine.1; (null))",
      "VYKIHUXLineBisecting::SetValues(HUXLine.1; First, Second)",
      "VYKIHUXLineBisecting::SetSolutionType(HUXLine.1; 2)", "VYKIHUXLine::SetOrientation(HUXLine.1; -1)"}},
};

TEST_F(LineCreators, SubTypedLinesAreConfiguredBeforeTheirKindAndTakeTheirInputsInOrder) {
  for (const SubTypedCase& c : kSubTypedCases) {
    SCOPED_TRACE(c.name);
    // A new part for each case restarts the numbering, so the line is HUXLine.1 every time. It is
    // declared before the journal, which therefore records the creator's steps and not the making
    // of the inputs.
    Part part;
    vyktest::Journal journal;
    VYKBaseUnknown_var line = c.create(part);
    // A fatal check, because the journal and the sub-type tests below say nothing useful about an
    // empty line. It ends the whole test, so the remaining cases are not run.
    ASSERT_TRUE(line);
    // Compares the complete sequence, so an extra, missing or misplaced step fails. For the case
    // with every input empty the middle part is empty, and the datum step directly follows the
    // tolerance.
    EXPECT_EQ(LineSteps(journal), Concat({LinePrologue(c.index, c.typeObject), c.setters, {kDatum0}}));
    // The feature keeps the late type HUXLine whatever its kind. What tells the kinds apart is the
    // stamped index and the type object, which the next checks read.
    EXPECT_EQ(VYKISpecObject_var(line)->GetType().ToStdString(), "HUXLine");
    EXPECT_EQ(TypeObjectOf(line), c.typeObject);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), 0) << "not a datum";
    ExpectLineKind(line, c.index);
  }
}

// The orientation lands on the kind's type object, where the line kinds keep it.
TEST_F(LineCreators, TheOrientationIsTheLineFamilysEvenWithoutTheKind) {
  Part part;
  vyktest::FaultPlan plan;
  // Only the cast of a HUXLine feature to its kind interface is refused. The line is still made,
  // configured and stamped, which separates the steps that need the kind from those that go
  // through the line family.
  plan.RefuseForType("HUXLine", "VYKIHUXLinePtDir");
  vyktest::Journal journal;
  VYKIHUXLinePtDir_var line;
  // A null result means that nothing was raised: the failed cast shows up as an empty return value
  // and not as an error.
  EXPECT_EQ(vyktest::CatchPlatformError([&] {
              line = part.factory->CreateLinePtDir(part.point, nullptr, part.first, part.second, -1, nullptr);
            }),
            nullptr);
  EXPECT_FALSE(line) << "the kind cast failed";
  // The three kind setters for point, direction and values are gone, but the orientation and the
  // datum step remain, in their usual order after the prologue.
  EXPECT_EQ(LineSteps(journal),
            Concat({LinePrologue(1, "HUXLinePtDir"), {"VYKIHUXLine::SetOrientation(HUXLine.1; -1)", kDatum0}}));
  EXPECT_EQ(journal.Calls("VYKISpecAttrAccess::SetInteger(HUXLinePtDir.1").size(), 0u);
  // LineSteps drops the write of "Orientation", so the unfiltered journal is searched. The value
  // -1 must be written on HUXLinePtDir.1, although SetOrientation was called on HUXLine.1.
  const Lines written = journal.Lines("VYKISpecAttrAccess::SetInteger");
  EXPECT_NE(
      std::find(written.begin(), written.end(), "VYKISpecAttrAccess::SetInteger(HUXLinePtDir.1; Orientation, -1, 0)"),
      written.end());
}

TEST_F(LineCreators, TheExplicitLineIsADatumBeforeItsTolerance) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXLine_var line = part.factory->CreateLineExplicit();
  ASSERT_TRUE(line);
  // Here SetDatum comes before the tolerance, where the sub-typed lines have UnsetDatum at the
  // very end. The explicit line has no setters and no orientation step, and its type object is a
  // HUXInternal feature.
  EXPECT_EQ(LineSteps(journal),
            (Lines{"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXLine, VYKHybridShape.feat, )",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXLine.1)",
                   "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXInternal, VYKHybridShape.feat, )",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXInternal.1)",
                   "VYKISpecAttrAccess::SetInteger(HUXLine.1; Type, 30, 0)",
                   "VYKISpecAttrAccess::SetSpecObject(HUXLine.1; TypeObject, HUXInternal.1, 0)",
                   "VYKISurfacicDatumBehavior::SetDatum(HUXLine.1)",
                   "VYKTezUtilitiesTolerantModeling::StoreTolerantLayDownTolerance(HUXLine.1)"}));
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), 1);
  // Index 30 must also be kept apart from the sub-typed kinds: the seven tests for 0 to 6 have to
  // answer 0 on this line.
  ExpectLineKind(line, 30);
}

// ===== Failure paths.

struct LineOperation {
  // A named creator call whose result is thrown away, since the failure tests look only at the
  // error that comes out.
  const char* name;
  std::function<void(Part&)> call;
};
// Shared by both tests of failure paths, so an operation added here is covered by each. The
// explicit axis uses reference number 1, which needs no triples. With 5 the null triples would
// raise the null-pointer error by themselves and hide whether the missing start-up does.
const LineOperation kLineOperations[] = {
    {"CreateLinePtPt", [](Part& p) { p.factory->CreateLinePtPt(p.point, p.curve, p.surface); }},
    {"CreateLinePtDir", [](Part& p) { p.factory->CreateLinePtDir(p.point, nullptr, p.first, p.second, 1, p.surface); }},
    {"CreateLineAngle",
     [](Part& p) { p.factory->CreateLineAngle(p.curve, p.surface, p.point, 1, p.first, p.second, p.angle, 1); }},
    {"CreateLineTangency",
     [](Part& p) { p.factory->CreateLineTangency(p.curve, p.point, p.first, p.second, 1, p.surface); }},
    {"CreateLineNormal", [](Part& p) { p.factory->CreateLineNormal(p.surface, p.point, p.first, p.second, 1); }},
    {"CreateLineBiTangent", [](Part& p) { p.factory->CreateLineBiTangent(p.curve, p.surface, p.point); }},
    {"CreateLineBisecting",
     [](Part& p) { p.factory->CreateLineBisecting(p.curve, p.surface, p.point, p.surface, p.first, p.second, 1, 1); }},
    {"CreateLineExplicit", [](Part& p) { p.factory->CreateLineExplicit(); }},
    {"CreateAxisExplicit", [](Part& p) { p.factory->CreateAxisExplicit(1, nullptr, nullptr); }},
};

// A sub-typed line takes its private factory from the new feature: with no feature, the
// null-pointer error reaches the caller.
TEST_F(LineCreators, AMissingStartUpRaisesTheNullPointerError) {
  for (const LineOperation& op : kLineOperations) {
    SCOPED_TRACE(op.name);
    Part part;
    vyktest::FaultPlan plan;
    // Both late types are hidden because the table mixes lines with the explicit axis. The plan is
    // set after the part has made its inputs, and it is destroyed before the part closes its
    // document.
    plan.HideStartUp("HUXLine");
    plan.HideStartUp("HUXAxisExplicit");
    VYKError* err = vyktest::CatchPlatformError([&] { op.call(part); });
    // Must be fatal, because the next lines call methods on the error pointer.
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
  }
}

// An error injected at any platform call of an operation reaches the caller: a platform error
// thrown on by the operation's handler, anything else untouched; nothing is leaked on the way.
TEST_F(LineCreators, FaultsAtEveryStepReachTheCaller) {
  // The helper is given the type Part and not an object, as it needs parts of its own for the
  // operations it runs with faults.
  factory_test::ExpectFaultsAtEveryStepReachTheCaller<Part>(kLineOperations);
}

// ===== The datum lines.

TEST_F(LineCreators, WithoutAPrivateFactoryTheNamedDatumLinesRaiseAndTheCoordinateOnesGiveNothing) {
  Part part;
  const double a[3] = {1.0, 2.0, 3.0};
  const double b[3] = {0.0, 3.0, 4.0};
  vyktest::FaultPlan plan;
  // The refusal is tied to this part's container, so the part has to exist first. The other
  // interfaces of the container still answer.
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  vyktest::Journal journal;
  // The first pass calls the form with two points and the second the form with a direction. The
  // journal was started before the loop and is checked after the coordinate forms, so it covers
  // all four calls.
  for (int named = 0; named < 2; ++named) {
    SCOPED_TRACE(named ? "CreateLineDatumPtDir" : "CreateLineDatumPtPt");
    VYKError* err = vyktest::CatchPlatformError([&] {
      if (named)
        part.factory->CreateLineDatumPtDir(a, b, "Axis");
      else
        part.factory->CreateLineDatumPtPt(a, b, "Axis");
    });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
  }
  VYKIHUXLine_var line;
  EXPECT_EQ(vyktest::CatchPlatformError([&] { line = part.factory->CreateLineDatumPtDirCoord(a, b); }), nullptr);
  EXPECT_FALSE(line);
  // Null triples are passed on purpose: without a private factory this form returns an empty line
  // and raises nothing, even with no coordinates.
  EXPECT_EQ(vyktest::CatchPlatformError([&] { line = part.factory->CreateLineDatumPtPtCoord(nullptr, nullptr); }),
            nullptr);
  EXPECT_FALSE(line);
  EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
}

// The private factory's error reaches the caller of the coordinate form.
TEST_F(LineCreators, AnErrorOfThePrivateFactoryReachesTheCoordinateForms) {
  Part part;
  vyktest::FaultPlan plan;
  // Set after the part is built, so the making of the inputs is not disturbed and the fault meets
  // the creator's own instantiation.
  plan.RaiseOnCall("VYKIKRVFeatureFactory::InstanciateStartUp");
  VYKIHUXLine_var line;
  VYKError* err = vyktest::CatchPlatformError([&] { line = part.factory->CreateLineDatumPtPtCoord(nullptr, nullptr); });
  ASSERT_NE(err, nullptr);
  // The error leaves the creator before the assignment takes place, so the handle keeps its
  // initial empty state.
  EXPECT_FALSE(line);
  err->Flush();
}

// The direction handed to the private factory, as its geometry factory receives it.
struct NormalisationCase {
  // One call of the coordinate form. When a flag is false a null pointer is passed in place of the
  // triple, and the numbers in "direction" are then not used.
  const char* name;
  bool hasOrigin, hasDirection;
  double direction[3];
  const char* geometry;  // the line the geometry factory is asked for
};
// In the first row the length is the square root of 0 + 9 + 16, which is 5, so (0, 3, 4) becomes
// (0, 0.6, 0.8). The zero vector has no length to divide by and needs the substitute direction x.
const NormalisationCase kNormalisationCases[] = {
    {"(0, 3, 4) is scaled by 1/5", true, true, {0.0, 3.0, 4.0}, "(1, 2, 3), (0, 0.6, 0.8)"},
    {"a unit vector is handed on", true, true, {0.0, 0.0, 1.0}, "(1, 2, 3), (0, 0, 1)"},
    {"a zero vector stands for x", true, true, {0.0, 0.0, 0.0}, "(1, 2, 3), (1, 0, 0)"},
    {"no direction stands for x", true, false, {0.0, 0.0, 0.0}, "(1, 2, 3), (1, 0, 0)"},
    {"no origin is the origin", false, false, {0.0, 0.0, 0.0}, "(0, 0, 0), (1, 0, 0)"},
};

TEST_F(LineCreators, TheCoordinateDatumLineNormalisesItsDirection) {
  for (const NormalisationCase& c : kNormalisationCases) {
    SCOPED_TRACE(c.name);
    Part part;
    const double origin[3] = {1.0, 2.0, 3.0};
    vyktest::Journal journal;
    VYKIHUXLine_var line;
    VYKError* err = vyktest::CatchPlatformError([&] {
      // The origin is (1, 2, 3) or null. It is passed on as it is, and only the direction is
      // scaled. The last row passes null for both and gets the line through (0, 0, 0) along x.
      line = part.factory->CreateLineDatumPtDirCoord(c.hasOrigin ? origin : nullptr,
                                                     c.hasDirection ? c.direction : nullptr);
    });
    // The message is taken from the error only when the check fails, since the streamed part is
    // not evaluated otherwise.
    ASSERT_EQ(err, nullptr) << vyktest::TakeMessage(err);
    ASSERT_TRUE(line);
    // Comparing with a list of one line also proves that the geometry factory was asked for a
    // single line.
    EXPECT_EQ(journal.Lines("VYKGeoFactory::CreateLinePtDir"),
              Lines{"VYKGeoFactory::CreateLinePtDir(VYKGeoFactory; " + std::string(c.geometry) + ")"});
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(line), 1);
  }
}

// ===== The axis line.

TEST_F(LineCreators, TheAxisLineTakesItsInputsAndTheAxisStyle) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXAxisLine_var axis = part.factory->CreateAxisLine(part.curve, 2, part.point);
  ASSERT_TRUE(axis);
  // The configuration comes after the setters here, the reverse of the sub-typed lines. The write
  // of "Type" right after SetType belongs to that setter and is not a kind stamp, as no
  // "TypeObject" write follows. The style is applied last, after the datum mode.
  EXPECT_EQ(
      LineSteps(journal),
      (Lines{"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXAxisLine, VYKHybridShape.feat, )",
             "VYKIHUXAxisLine::SetElement(HUXAxisLine.1; HUXMonoDim.1)", "VYKIHUXAxisLine::SetType(HUXAxisLine.1; 2)",
             "VYKISpecAttrAccess::SetInteger(HUXAxisLine.1; Type, 2, 0)",
             "VYKIHUXAxisLine::SetDirection(HUXAxisLine.1; HUXZeroDim.1)",
             "VYKIAlgorithmConfiguration::InitConfiguration(HUXAxisLine.1)",
             "VYKISurfacicDatumBehavior::UnsetDatum(HUXAxisLine.1)",
             "VYKIVisProperties::SetPropertyValues(HUXAxisLine.1; LineType 4/0, 3, 3, 0, 0)"}));
  // Reads the style back from the feature, so the test covers what was stored as well as the call
  // in the journal, where "4/0" stands for line type 4 with inheritance 0.
  VYKVisPropertiesValues style;
  ASSERT_EQ(VYKIVisProperties_var(axis)->GetPropertyValues(style, 3, 3), S_OK);
  unsigned int lineType = 0;
  // Both outputs start with values other than the expected 4 and 0, so a getter that succeeds
  // without filling them in would still fail the checks.
  int inheritance = -1;
  ASSERT_EQ(style.GetLineType(lineType, inheritance), S_OK);
  EXPECT_EQ(lineType, 4u);
  EXPECT_EQ(inheritance, 0);
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(axis), 0);
  EXPECT_EQ(IntegerOf(axis, "Type"), 2) << "no sub-type: the type is the axis line's own input";
  EXPECT_TRUE(journal.Calls("VYKTezUtilitiesTolerantModeling").empty());
}

// Takes away one interface at a time to show which steps depend on it. Neither refusal stops the
// creator: the feature is made and its datum mode is unset in both cases.
TEST_F(LineCreators, TheAxisLineWithoutItsKindOrStyleInterfaces) {
  struct Case {
    const char* name;
    const char* refused;
    bool result;
    Lines steps;
  };
  // In the first case the refused interface is also the one returned, so the caller gets an empty
  // handle although the feature was made. In the second only the style step is missing and the
  // axis is returned as usual.
  const Case cases[] = {
      {"no kind: no setter, no configuration; datum mode and style still",
       "VYKIHUXAxisLine",
       false,
       {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXAxisLine, VYKHybridShape.feat, )",
        "VYKISurfacicDatumBehavior::UnsetDatum(HUXAxisLine.1)",
        "VYKIVisProperties::SetPropertyValues(HUXAxisLine.1; LineType 4/0, 3, 3, 0, 0)"}},
      {"no visual properties: the style is left untouched",
       "VYKIVisProperties",
       true,
       {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXAxisLine, VYKHybridShape.feat, )",
        "VYKIHUXAxisLine::SetElement(HUXAxisLine.1; HUXMonoDim.1)", "VYKIHUXAxisLine::SetType(HUXAxisLine.1; 0)",
        "VYKISpecAttrAccess::SetInteger(HUXAxisLine.1; Type, 0, 0)",
        "VYKIHUXAxisLine::SetDirection(HUXAxisLine.1; (null))",
        "VYKIAlgorithmConfiguration::InitConfiguration(HUXAxisLine.1)",
        "VYKISurfacicDatumBehavior::UnsetDatum(HUXAxisLine.1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Part part;
    vyktest::FaultPlan plan;
    plan.RefuseForType("HUXAxisLine", c.refused);
    vyktest::Journal journal;
    // Type 0 and a null direction are not skipped: the second case expects both setters, with "0"
    // and "(null)".
    VYKIHUXAxisLine_var axis = part.factory->CreateAxisLine(part.curve, 0, nullptr);
    EXPECT_EQ(!!axis, c.result);
    EXPECT_EQ(LineSteps(journal), c.steps);
  }
}

TEST_F(LineCreators, AnAxisLineThatWasNotMadeGivesNothing) {
  Part part;
  vyktest::FaultPlan plan;
  // Without a start-up this creator returns an empty handle and raises nothing, whereas the
  // sub-typed lines and the explicit axis raise the null-pointer error.
  plan.HideStartUp("HUXAxisLine");
  VYKIHUXAxisLine_var axis;
  EXPECT_EQ(vyktest::CatchPlatformError([&] { axis = part.factory->CreateAxisLine(part.curve, 1, nullptr); }), nullptr);
  EXPECT_FALSE(axis);
}

// ===== The explicit axis.

struct AxisCase {
  // One reference number with the line it must lead to. The geometry and the fixed state are
  // separate fields because they follow different limits: 0 takes the caller's triples like 5, but
  // is fixed like 1.
  int referenceNumber;
  const char* geometry;  // the line asked of the geometry factory
  bool fixed;
};
// The frame axes run along x, y and z through the origin whatever the triples say; any other
// number takes the caller's triples. Every number below 4 is fixed, 0 and negative ones too;
// 4 and above are left free.
const AxisCase kAxisCases[] = {
    {1, "(0, 0, 0), (1, 0, 0)", true},  {2, "(0, 0, 0), (0, 1, 0)", true},  {3, "(0, 0, 0), (0, 0, 1)", true},
    {4, "(1, 2, 3), (0, 0, 2)", false}, {5, "(1, 2, 3), (0, 0, 2)", false}, {0, "(1, 2, 3), (0, 0, 2)", true},
    {-1, "(1, 2, 3), (0, 0, 2)", true},
};

TEST_F(LineCreators, TheExplicitAxisFollowsItsReferenceNumber) {
  for (const AxisCase& c : kAxisCases) {
    SCOPED_TRACE("reference number " + std::to_string(c.referenceNumber));
    Part part;
    // These triples differ from all three frame axes. Even for number 3, which also runs along z,
    // the caller's (1, 2, 3), (0, 0, 2) cannot be mistaken for (0, 0, 0), (0, 0, 1).
    const double origin[3] = {1.0, 2.0, 3.0};
    const double direction[3] = {0.0, 0.0, 2.0};
    vyktest::Journal journal;
    VYKIHUXAxisExplicit_var axis = part.factory->CreateAxisExplicit(c.referenceNumber, origin, direction);
    ASSERT_TRUE(axis);
    // The steps common to all reference numbers. The type object is configured but the axis itself
    // is not, and the datum mode is set before the number and the geometry. The direction (0, 0,
    // 2) arrives with its length of 2, so unlike the coordinate datum line it is not normalised.
    Lines expected = {
        "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXAxisExplicit, VYKHybridShape.feat, )",
        "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXInternal, VYKHybridShape.feat, )",
        "VYKIAlgorithmConfiguration::InitConfiguration(HUXInternal.1)",
        "VYKISpecAttrAccess::SetInteger(HUXAxisExplicit.1; Type, 30, 0)",
        "VYKISpecAttrAccess::SetSpecObject(HUXAxisExplicit.1; TypeObject, HUXInternal.1, 0)",
        "VYKISurfacicDatumBehavior::SetDatum(HUXAxisExplicit.1)",
        "VYKIHUXAxisExplicit::SetAxisReferenceNumber(HUXAxisExplicit.1; " + std::to_string(c.referenceNumber) + ")",
        "VYKGeoFactory::CreateLinePtDir(VYKGeoFactory; " + std::string(c.geometry) + ")",
        "VYKIPGMTopWire::Run(VYKGeoFactory; configuration, Line.1 [0, 1] 1)"};
    // The fixed state adds three steps between the building of the wire and the scope: the status
    // call, then the attribute "fixed", then its value 1. The attribute has to be added before it
    // can be written.
    if (c.fixed) {
      expected.push_back("VYKIBloc::SetFixStatus(HUXAxisExplicit.1; 1)");
      expected.push_back("VYKISpecObject::AddAttribute(HUXAxisExplicit.1; fixed, 28, 0)");
      expected.push_back("VYKISpecAttrAccess::SetInteger(HUXAxisExplicit.1; fixed, 1, 0)");
    }
    expected.push_back("VYKIGeometricalElement::CreateScope(HUXAxisExplicit.1)");
    expected.push_back("VYKIGeometricalElement::SetBodyList(HUXAxisExplicit.1; 1)");
    EXPECT_EQ(LineSteps(journal), expected);
    EXPECT_EQ(IntegerOf(axis, "AxisReferenceNumber"), c.referenceNumber);
    // The attribute is added only to fixed axes, so for 4 and 5 it does not exist and the helper's
    // answer is -1, not 0.
    EXPECT_EQ(IntegerOf(axis, "fixed"), c.fixed ? 1 : -1);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(axis), 1);
    EXPECT_EQ(VYKISpecObject_var(axis)->GetType().ToStdString(), "HUXAxisExplicit");
    ExpectLineKind(axis, 30);
    // The explicit line stores a tolerance and is configured, the explicit axis does neither,
    // although both carry index 30.
    EXPECT_TRUE(journal.Calls("VYKTezUtilitiesTolerantModeling").empty());
    EXPECT_TRUE(journal.Calls("VYKIAlgorithmConfiguration::InitConfiguration(HUXAxisExplicit").empty());
  }
}

// An axis that takes the caller's geometry needs both triples: a missing one is refused with
// the null-pointer error before anything is made, instead of being read.
TEST_F(LineCreators, TheExplicitAxisRefusesMissingTriples) {
  const double triple[3] = {0.0, 0.0, 1.0};
  struct Case {
    const char* name;
    const double* origin;
    const double* direction;
  };
  const Case cases[] = {
      {"no origin", nullptr, triple}, {"no direction", triple, nullptr}, {"neither", nullptr, nullptr}};
  // Three numbers outside 1 to 3, each with three ways of missing a triple, give nine calls. 0 and
  // -1 are included because they are fixed like the frame axes but still depend on the caller's
  // geometry.
  for (int number : {5, 0, -1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", reference number " + std::to_string(number));
      Part part;
      vyktest::Journal journal;
      VYKError* err =
          vyktest::CatchPlatformError([&] { part.factory->CreateAxisExplicit(number, c.origin, c.direction); });
      ASSERT_NE(err, nullptr);
      EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
      err->Flush();
      // Not even the axis feature may be instantiated, so the triples must be checked ahead of the
      // first creation step.
      EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
    }
  }
}

TEST_F(LineCreators, AnExplicitAxisWithoutItsKindIsNeitherFixedNorScoped) {
  Part part;
  vyktest::FaultPlan plan;
  // The feature itself can still be made and stamped, but the handle to be returned stays empty.
  // Number 2 is a frame axis, so the null triples passed below are allowed and the refused
  // interface is the only fault.
  plan.RefuseForType("HUXAxisExplicit", "VYKIHUXAxisExplicit");
  vyktest::Journal journal;
  VYKIHUXAxisExplicit_var axis = part.factory->CreateAxisExplicit(2, nullptr, nullptr);
  EXPECT_FALSE(axis);
  EXPECT_EQ(journal.Calls("VYKIGeometricalElement").size(), 0u);
  // Number 2 would otherwise be fixed, being below 4, so the absent attribute is due to the
  // missing kind.
  EXPECT_EQ(journal.Calls("VYKISpecObject::AddAttribute").size(), 0u);
  // The datum mode does not depend on the kind interface: it is set once and not taken back when
  // the cast fails.
  EXPECT_EQ(journal.Lines("VYKISurfacicDatumBehavior"),
            Lines{"VYKISurfacicDatumBehavior::SetDatum(HUXAxisExplicit.1)"});
  EXPECT_EQ(journal.Calls("VYKGeoFactory::CreateLinePtDir").size(), 1u) << "the geometry is built all the same";
}

}  // namespace
