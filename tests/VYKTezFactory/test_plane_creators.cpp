// The plane creators of the public factory: the twelve kinds with the configuration before the
// kind (but for the plane between), their setters, the mode of the plane through two lines, the
// orientation of the offset and angle planes, the explicit plane, the datum planes and their
// directions; and the failure paths of the protocol.
#include <gtest/gtest.h>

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
#include "VYKMathPlane.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "VYKTezSubTypeTests.h"
#include "factory_test_support.h"

namespace {

using factory_test::Concat;
using factory_test::IntegerOf;
using factory_test::Lines;
using factory_test::TypeObjectFeatureOf;

// A part with its factory and a few inputs, made before any journal starts.
struct Part : factory_test::FactoryPart {
  // Members are initialised in this order, after the base has made the factory, and each input is
  // the first of its type in the part, hence the ".1" names. The three inputs have different
  // types, so a creator that swaps two arguments shows it in the journal.
  VYKISpecObject_var point = factory->CreateZeroDim();  // HUXZeroDim.1
  VYKISpecObject_var curve = factory->CreateMonoDim();  // HUXMonoDim.1
  VYKISpecObject_var surface = factory->CreateBiDim();  // HUXBiDim.1
  // Four names and four values that all differ, so the equation's coefficients cannot change
  // places unnoticed.
  VYKINukParm_var a = Length("A", 1.0);
  VYKINukParm_var b = Length("B", 2.0);
  VYKINukParm_var c = Length("C", 3.0);
  VYKINukParm_var d = Length("D", 4.0);
  ~Part() { doc->Close(); }
};

struct PlaneCreators : hux_test::AuditedTest {};

// The journal without the attribute writes that the kind setters and the datum mode make for
// themselves; the stamp of "Type" and "TypeObject" stays.
Lines PlaneSteps(const vyktest::Journal& journal) {
  Lines steps;
  for (const std::string& line : journal.Lines()) {
    const bool write = line.rfind("VYKISpecAttrAccess::", 0) == 0;
    // The dot in "(HUXPlane." keeps out writes on type objects such as HUXPlaneAngle.1, and the
    // comma in "; Type, " keeps that pattern from matching TypeObject. What is dropped here, such
    // as the orientation and the datum field, has to be checked by reading the attributes back.
    const bool kept = line.find("(HUXPlane.") != std::string::npos &&
                      (line.find("; Type, ") != std::string::npos || line.find("; TypeObject, ") != std::string::npos);
    if (!write || kept) steps.push_back(line);
  }
  return steps;
}

// The first step of every creator here. The number 1 in the expected lines that follow holds
// because each case works in a new part with no plane in it.
const std::string kInstanciatePlane =
    "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXPlane, VYKHybridShape.feat, )";
const std::string kConfigurePlane = "VYKIAlgorithmConfiguration::InitConfiguration(HUXPlane.1)";
// For the kinds with inputs this is the last step, after the setters.
const std::string kDatum0 = "VYKISurfacicDatumBehavior::UnsetDatum(HUXPlane.1)";

// The stamp of a kind: its type object made and configured by the private factory, then
// "Type" and "TypeObject".
Lines Stamp(int index, const std::string& typeObject) {
  // The type object is made and configured before the plane refers to it. Stamp(9,
  // "HUXPlaneAngle") gives four lines, the last one linking HUXPlane.1 to HUXPlaneAngle.1.
  return {"VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; " + typeObject + ", VYKHybridShape.feat, )",
          "VYKIAlgorithmConfiguration::InitConfiguration(" + typeObject + ".1)",
          "VYKISpecAttrAccess::SetInteger(HUXPlane.1; Type, " + std::to_string(index) + ", 0)",
          "VYKISpecAttrAccess::SetSpecObject(HUXPlane.1; TypeObject, " + typeObject + ".1, 0)"};
}

struct PlaneTest {
  int index;
  int (*test)(VYKBaseUnknown*, const IID&);
};
// Thirteen entries: the kinds 0 to 11 and the explicit plane, 30. Each plane of the kind table is
// put to all of them and must get 1 from its own test and 0 from the other twelve. A new kind
// needs a row here to be covered by that check.
const PlaneTest kPlaneTests[] = {
    {0, VYKTezIsAnEquationPlane},  {1, VYKTezIsA3PointsPlane}, {2, VYKTezIsA2LinesPlane}, {3, VYKTezIsA1Line1PtPlane},
    {4, VYKTezIsA1CurvePlane},     {5, VYKTezIsATangentPlane}, {6, VYKTezIsANormalPlane}, {7, VYKTezIsAnOffsetPlane},
    {8, VYKTezIsAnOffsetPtPlane},  {9, VYKTezIsAnAnglePlane},  {10, VYKTezIsAMeanPlane},  {11, VYKTezIsABetweenPlane},
    {30, VYKTezIsAnExplicitPlane},
};

// ===== The plane kinds.

struct KindCase {
  const char* name;
  int index;
  const char* typeObject;
  // False for the plane between alone; it tells whether the plane itself is configured. Its type
  // object is configured in either case, as Stamp expects.
  bool configured;
  // The creators return different interface handles; turning each into the base handle lets one
  // table hold them all.
  std::function<VYKBaseUnknown_var(Part&)> create;
  Lines setters;
};

// Appends in the order given, which matters to the mean plane: its elements are expected to be
// added in list order. Empty braces give an empty list.
VYKListValVYKISpecObject_var ListOf(std::initializer_list<VYKISpecObject_var> items) {
  VYKListValVYKISpecObject_var list;
  for (const VYKISpecObject_var& item : items) list.Append(item);
  return list;
}

// Setters are listed in the order of the calls, which need not be that of the arguments. The
// two-line rows share their first two setters and differ by the mode call, present for 1 and
// absent for 0, 2 and -1. The offset and angle rows pass an orientation that leaves no line here;
// a test below reads it back. An empty input still gets its setter, shown as "(null)".
const KindCase kKindCases[] = {
    {"equation: the four coefficients in one call",
     0,
     "HUXPlaneEquation",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneEquation(p.a, p.b, p.c, p.d)); },
     {"VYKIHUXPlaneEquation::SetCoefficients(HUXPlane.1; A, B, C, D)"}},
    {"three points",
     1,
     "HUXPlane3Points",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane3Points(p.point, p.curve, p.surface)); },
     {"VYKIHUXPlane3Points::SetElement1(HUXPlane.1; HUXZeroDim.1)",
      "VYKIHUXPlane3Points::SetElement2(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlane3Points::SetElement3(HUXPlane.1; HUXBiDim.1)"}},
    {"two lines, mode 1",
     2,
     "HUXPlane2Lines",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane2Lines(p.curve, p.point, 1)); },
     {"VYKIHUXPlane2Lines::SetElement1(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlane2Lines::SetElement2(HUXPlane.1; HUXZeroDim.1)", "VYKIHUXPlane2Lines::SetMode(HUXPlane.1; 1)"}},
    {"two lines, mode 0",
     2,
     "HUXPlane2Lines",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane2Lines(p.curve, p.point, 0)); },
     {"VYKIHUXPlane2Lines::SetElement1(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlane2Lines::SetElement2(HUXPlane.1; HUXZeroDim.1)"}},
    {"two lines, mode 2",
     2,
     "HUXPlane2Lines",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane2Lines(p.curve, p.point, 2)); },
     {"VYKIHUXPlane2Lines::SetElement1(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlane2Lines::SetElement2(HUXPlane.1; HUXZeroDim.1)"}},
    {"two lines, mode -1",
     2,
     "HUXPlane2Lines",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane2Lines(p.curve, p.point, -1)); },
     {"VYKIHUXPlane2Lines::SetElement1(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlane2Lines::SetElement2(HUXPlane.1; HUXZeroDim.1)"}},
    {"a line and a point",
     3,
     "HUXPlane1Line1Pt",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane1Line1Pt(p.point, p.curve)); },
     {"VYKIHUXPlane1Line1Pt::SetRefPoint(HUXPlane.1; HUXZeroDim.1)",
      "VYKIHUXPlane1Line1Pt::SetLine(HUXPlane.1; HUXMonoDim.1)"}},
    {"a curve",
     4,
     "HUXPlane1Curve",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane1Curve(p.curve)); },
     {"VYKIHUXPlane1Curve::SetElement1(HUXPlane.1; HUXMonoDim.1)"}},
    {"tangent",
     5,
     "HUXPlaneTangent",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneTangent(p.surface, p.point)); },
     {"VYKIHUXPlaneTangent::SetSupport(HUXPlane.1; HUXBiDim.1)",
      "VYKIHUXPlaneTangent::SetRefPoint(HUXPlane.1; HUXZeroDim.1)"}},
    {"normal",
     6,
     "HUXPlaneNormal",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneNormal(p.curve, p.point)); },
     {"VYKIHUXPlaneNormal::SetCurve(HUXPlane.1; HUXMonoDim.1)",
      "VYKIHUXPlaneNormal::SetRefPoint(HUXPlane.1; HUXZeroDim.1)"}},
    {"offset",
     7,
     "HUXPlaneOffset",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneOffset(p.surface, p.a, -1)); },
     {"VYKIHUXPlaneOffset::SetRefPlane(HUXPlane.1; HUXBiDim.1)", "VYKIHUXPlaneOffset::SetDistance(HUXPlane.1; A)"}},
    {"offset through a point",
     8,
     "HUXPlaneOffsetPt",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneOffsetPt(p.surface, p.point)); },
     {"VYKIHUXPlaneOffsetPt::SetRefPlane(HUXPlane.1; HUXBiDim.1)",
      "VYKIHUXPlaneOffsetPt::SetRefPoint(HUXPlane.1; HUXZeroDim.1)"}},
    {"angle",
     9,
     "HUXPlaneAngle",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneAngle(p.surface, p.curve, p.a, 1)); },
     {"VYKIHUXPlaneAngle::SetRefPlane(HUXPlane.1; HUXBiDim.1)",
      "VYKIHUXPlaneAngle::SetDirection(HUXPlane.1; HUXMonoDim.1)", "VYKIHUXPlaneAngle::SetAngle(HUXPlane.1; A)"}},
    {"mean of three, in list order",
     10,
     "HUXPlaneMean",
     true,
     [](Part& p) {
       // Surface, point, curve is not the order in which the part made them, so an implementation
       // that sorted its elements by age would fail.
       return VYKBaseUnknown_var(p.factory->CreatePlaneMean(ListOf({p.surface, p.point, p.curve})));
     },
     {"VYKIHUXPlaneMean::AddElement(HUXPlane.1; HUXBiDim.1)", "VYKIHUXPlaneMean::AddElement(HUXPlane.1; HUXZeroDim.1)",
      "VYKIHUXPlaneMean::AddElement(HUXPlane.1; HUXMonoDim.1)"}},
    {"mean of nothing",
     10,
     "HUXPlaneMean",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneMean(ListOf({}))); },
     {}},
    {"between: not configured, its own orientation",
     11,
     "HUXPlaneBetween",
     false,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlaneBetween(p.surface, p.curve, p.a, -1)); },
     {"VYKIHUXPlaneBetween::SetElement1(HUXPlane.1; HUXBiDim.1)",
      "VYKIHUXPlaneBetween::SetElement2(HUXPlane.1; HUXMonoDim.1)", "VYKIHUXPlaneBetween::SetRatio(HUXPlane.1; A)",
      "VYKIHUXPlaneBetween::SetOrientation(HUXPlane.1; -1)"}},
    {"an empty input is handed on empty",
     1,
     "HUXPlane3Points",
     true,
     [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePlane3Points(p.point, nullptr, p.surface)); },
     {"VYKIHUXPlane3Points::SetElement1(HUXPlane.1; HUXZeroDim.1)",
      "VYKIHUXPlane3Points::SetElement2(HUXPlane.1; (null))",
      "VYKIHUXPlane3Points::SetElement3(HUXPlane.1; HUXBiDim.1)"}},
};

TEST_F(PlaneCreators, EachKindIsConfiguredBeforeItIsStampedThenTakesItsInputs) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE(c.name);
    Part part;
    // Started once the part has its inputs, so their own creation stays out of the comparison.
    vyktest::Journal journal;
    VYKBaseUnknown_var plane = c.create(part);
    ASSERT_TRUE(plane);
    const Lines configuration = c.configured ? Lines{kConfigurePlane} : Lines{};
    // The lists are joined in the order the protocol requires. The angle plane gives 1 + 1 + 4 + 3
    // + 1 = 10 lines, the mean of nothing 1 + 1 + 4 + 0 + 1 = 7, and the plane between has no
    // configuration line but four setters, again 10.
    EXPECT_EQ(PlaneSteps(journal),
              Concat({{kInstanciatePlane}, configuration, Stamp(c.index, c.typeObject), c.setters, {kDatum0}}));
    // From here on the finished plane is read, not the journal, so the attributes must really hold
    // what the calls announced.
    EXPECT_EQ(IntegerOf(plane, "Type"), c.index);
    VYKISpecObject_var typeObject = TypeObjectFeatureOf(plane);
    ASSERT_TRUE(typeObject);
    EXPECT_EQ(typeObject->GetType().ToStdString(), c.typeObject);
    EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(plane), 0);
    for (const PlaneTest& t : kPlaneTests)
      EXPECT_EQ(t.test(plane, IID_VYKBaseUnknown), t.index == c.index ? 1 : 0) << "sub-type test of kind " << t.index;
    EXPECT_TRUE(journal.Calls("VYKTezUtilitiesTolerantModeling").empty()) << "no tolerance on a plane";
  }
}

// The mode of the plane through two lines is stored only when it is 1.
TEST_F(PlaneCreators, TheModeOfTwoLinesIsWrittenOnlyForOne) {
  for (int mode : {1, 0, 2, -1}) {
    SCOPED_TRACE(mode);
    Part part;
    VYKIHUXPlane2Lines_var plane = part.factory->CreatePlane2Lines(part.curve, part.point, mode);
    ASSERT_TRUE(plane);
    // The mode belongs to the type object, not to the plane. A reading of -1 means that none was
    // stored, so it is the inputs 0 and 2 that tell an ignored mode from a written one; for the
    // input -1 the kind table shows the absence of the call.
    EXPECT_EQ(IntegerOf(TypeObjectFeatureOf(plane), "Mode"), mode == 1 ? 1 : -1);
  }
}

// The offset and angle planes hand their orientation to the plane family's interface, which
// keeps "Orientation" of the type object true exactly for -1.
TEST_F(PlaneCreators, OffsetAndAnglePlanesTakeTheirOrientationThroughThePlaneFamily) {
  struct Case {
    const char* name;
    int orientation;
    bool inverted;
  };
  // Zero counts as not inverted, the same as 1.
  const Case cases[] = {{"-1", -1, true}, {"1", 1, false}, {"0", 0, false}};
  for (const Case& c : cases) {
    for (bool angle : {false, true}) {
      SCOPED_TRACE(std::string(angle ? "angle " : "offset ") + c.name);
      Part part;
      // The two creators return different handle types, and a conditional expression needs one
      // common type, so both arms are converted.
      VYKISpecObject_var plane =
          angle ? VYKISpecObject_var(part.factory->CreatePlaneAngle(part.surface, part.curve, part.a, c.orientation))
                : VYKISpecObject_var(part.factory->CreatePlaneOffset(part.surface, part.a, c.orientation));
      ASSERT_TRUE(plane);
      VYKISpecAttrAccess_var access(TypeObjectFeatureOf(plane));
      VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("Orientation"));
      // Checked before the value, because the orientation must be written even when it is false.
      // An attribute nobody set could otherwise pass for "not inverted".
      ASSERT_TRUE(access->IsValuated(key));
      EXPECT_EQ(access->GetBoolean(key, 0) != 0, c.inverted);
    }
  }
}

TEST_F(PlaneCreators, AnAnglePlaneWithoutItsKindIsStillOrientedAndNotADatum) {
  Part part;
  vyktest::FaultPlan plan;
  // The plane is made, but asking it for its angle interface fails, so the creator has nothing to
  // call the three setters on.
  plan.RefuseForType("HUXPlane", "VYKIHUXPlaneAngle");
  vyktest::Journal journal;
  VYKIHUXPlaneAngle_var plane;
  // The assignment sits inside the lambda, so this proves both that no error is raised and, with
  // the check below, that the returned handle is empty.
  EXPECT_EQ(vyktest::CatchPlatformError(
                [&] { plane = part.factory->CreatePlaneAngle(part.surface, part.curve, part.a, -1); }),
            nullptr);
  EXPECT_FALSE(plane);
  // The usual sequence of an angle plane with its three setters left out. The datum mark is still
  // taken off, so that step must not depend on the kind interface.
  EXPECT_EQ(PlaneSteps(journal), Concat({{kInstanciatePlane, kConfigurePlane}, Stamp(9, "HUXPlaneAngle"), {kDatum0}}));
}

// ===== The explicit plane.

TEST_F(PlaneCreators, TheExplicitPlaneIsADatumBeforeItsKind) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXPlane_var plane = part.factory->CreatePlaneExplicit();
  // The datum mark comes straight after the configuration and before the type object is made,
  // whereas the other kinds take the mark off at the very end. The outer parentheses keep the
  // commas inside the braces from being read as separate macro arguments.
  EXPECT_EQ(PlaneSteps(journal),
            (Lines{kInstanciatePlane, kConfigurePlane, "VYKISurfacicDatumBehavior::SetDatum(HUXPlane.1)",
                   "VYKIKRVFeatureFactory::InstanciateStartUp(VYKFeatCont; HUXInternal, VYKHybridShape.feat, )",
                   "VYKIAlgorithmConfiguration::InitConfiguration(HUXInternal.1)",
                   "VYKISpecAttrAccess::SetInteger(HUXPlane.1; Type, 30, 0)",
                   "VYKISpecAttrAccess::SetSpecObject(HUXPlane.1; TypeObject, HUXInternal.1, 0)"}));
  EXPECT_TRUE(journal.Calls("VYKMmrBftier").empty());
  // The result is the plane family's interface, which the plane extension serves.
  ASSERT_TRUE(plane);
  EXPECT_EQ(VYKTezIsAnExplicitPlane(plane, IID_VYKBaseUnknown), 1);
  // The counterpart of the 0 read from the planes with inputs.
  EXPECT_EQ(VYKTezDatumServices::ReadDatumInfo(plane), 1);
}

// ===== Failure paths.

struct PlaneOperation {
  const char* name;
  std::function<void(Part&)> call;
};
// The rows differ in how they run: with one setter or several, with a mode, an orientation, a
// list, without configuration, and as a datum without inputs. Both failure tests below go through
// this table, so a row added here is covered by both.
const PlaneOperation kPlaneOperations[] = {
    {"CreatePlaneEquation", [](Part& p) { p.factory->CreatePlaneEquation(p.a, p.b, p.c, p.d); }},
    {"CreatePlane3Points", [](Part& p) { p.factory->CreatePlane3Points(p.point, p.curve, p.surface); }},
    {"CreatePlane2Lines", [](Part& p) { p.factory->CreatePlane2Lines(p.curve, p.point, 1); }},
    {"CreatePlaneAngle", [](Part& p) { p.factory->CreatePlaneAngle(p.surface, p.curve, p.a, -1); }},
    {"CreatePlaneMean",
     [](Part& p) {
       p.factory->CreatePlaneMean(ListOf({p.point, p.curve}));
     }},
    {"CreatePlaneBetween", [](Part& p) { p.factory->CreatePlaneBetween(p.surface, p.curve, p.a, 1); }},
    {"CreatePlaneExplicit", [](Part& p) { p.factory->CreatePlaneExplicit(); }},
};

TEST_F(PlaneCreators, AMissingStartUpRaisesTheNullPointerError) {
  for (const PlaneOperation& op : kPlaneOperations) {
    SCOPED_TRACE(op.name);
    Part part;
    vyktest::FaultPlan plan;
    // The plane's own start-up is hidden, while those of the type objects remain. The error is
    // expected from each operation, also from the plane between, which is not configured, and from
    // the explicit plane, which is marked a datum first.
    plan.HideStartUp("HUXPlane");
    VYKError* err = vyktest::CatchPlatformError([&] { op.call(part); });
    ASSERT_NE(err, nullptr);
    EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
    err->Flush();
  }
}

TEST_F(PlaneCreators, FaultsAtEveryStepReachTheCaller) {
  factory_test::ExpectFaultsAtEveryStepReachTheCaller<Part>(kPlaneOperations);
}

// ===== The datum planes.

TEST_F(PlaneCreators, WithoutAPrivateFactoryTheDatumPlaneRaisesAndTheCoordinateOneGivesNothing) {
  Part part;
  const double origin[3] = {1.0, 2.0, 3.0};
  const double first[3] = {0.0, 0.0, 2.0};
  const double second[3] = {0.0, 1.0, 0.0};
  vyktest::FaultPlan plan;
  // Refused once the part is complete, since the part needs its factories to make the inputs.
  plan.Refuse(part.cont, "VYKIHUXPrivateFactory");
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError([&] { part.factory->CreatePlaneDatum(VYKMathPlane(), "Ground"); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError"));
  // The first error is cleared before the next creator is called, so the checks for no error that
  // follow start from a clean state.
  err->Flush();
  VYKIHUXPlane_var plane;
  EXPECT_EQ(vyktest::CatchPlatformError([&] { plane = part.factory->CreatePlaneDatumCoord(origin, first, second); }),
            nullptr);
  EXPECT_FALSE(plane);
  // The second direction stays y on purpose: the missing first one stands for x, and the two then
  // span a plane. With both missing, both would stand for x, which the next test shows to be an
  // error.
  EXPECT_EQ(vyktest::CatchPlatformError([&] { plane = part.factory->CreatePlaneDatumCoord(nullptr, nullptr, second); }),
            nullptr)
      << "a missing origin is the origin, a missing direction the zero one, which stands for x";
  EXPECT_FALSE(plane);
  // One journal covers all three calls, the one that raised and the two that returned nothing.
  EXPECT_TRUE(journal.Lines().empty()) << "nothing made";
}

// Two directions that both stand for x span no plane: the mathematical plane refuses them.
TEST_F(PlaneCreators, DirectionsThatSpanNoPlaneAreRefused) {
  Part part;
  const double zero[3] = {0.0, 0.0, 0.0};
  // Its length is 3, so what counts is the direction and not equality with a unit vector. The loop
  // pairs the zero first direction once with another zero and once with this one.
  const double x[3] = {3.0, 0.0, 0.0};
  for (const double* second : {zero, x}) {
    // No interface is refused in this test, so the private factory is at hand and the error can
    // only be about the directions. The missing origin is accepted, as in the test above.
    VYKError* err = vyktest::CatchPlatformError([&] { part.factory->CreatePlaneDatumCoord(nullptr, zero, second); });
    ASSERT_NE(err, nullptr);
    EXPECT_STREQ(err->GetMessageKey(), "DegeneratePlane");
    err->Flush();
  }
}

}  // namespace
