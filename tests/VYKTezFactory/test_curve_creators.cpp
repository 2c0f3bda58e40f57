// The curve creators of the public factory: the platform calls of each, in order, with the
// values they pass, for every list shape that matters and for the parallel curves' fourth
// option; the rolling offset's "Offset" parameter; where the kinds store their inputs; and what
// a missing start-up, a refused kind interface and a failing platform call give the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VYKHUXKindInterfaces.h"
#include "VYKIDocument.h"
#include "VYKIHUXFactory.h"
#include "VYKINukParmFactory.h"
#include "VYKISpecAttrAccess.h"
#include "VYKTesting.h"
#include "VYKTezDatumServices.h"
#include "factory_test_support.h"

namespace {

using namespace factory_test;
using hux_test::Held;

// A part with its factories and the creators' inputs, made before any journal starts: three
// points, two curves, a support surface, two directions, four parameters and a law.
struct Part : factory_test::FactoryPart {
  VYKISpecObject_var p1 = factory->CreateZeroDim(), p2 = factory->CreateZeroDim(), p3 = factory->CreateZeroDim();
  VYKISpecObject_var c1 = factory->CreateMonoDim(), c2 = factory->CreateMonoDim();
  VYKISpecObject_var surface = factory->CreateBiDim();
  VYKIHUXDirection_var d1 = Direction(), d2 = Direction();
  VYKINukParm_var r1 = Length("R1", 0.01), r2 = Length("R2", 0.02), r3 = Length("R3", 0.03);
  VYKINukParm_var angle = VYKINukParmFactory_var(cont)->CreateAngle("A", 0.5);
  VYKINukLaw_var law = VYKINukParmFactory_var(cont)->CreateLaw("Law");

  ~Part() { doc->Close(); }
};

struct CurveCreators : hux_test::AuditedTest {};

const auto New = Step::New;
const auto Tolerance = Step::Tolerance;
const auto Activated = Step::Activated;
const auto Configured = Step::Configured;
const auto NotADatum = Step::NotADatum;

// What the rolling offset journals while it makes its parameter: the private factory's length
// of 0 valuated, then valuated again, its manipulator made and ranged, then attached.
const Lines kOffsetParameter = {
    "VYKINukParmFactory::CreateLength(VYKFeatCont; Offset, 0)",
    "VYKINukParm::Valuate(Offset; 0)",
    "VYKINukParm::Valuate(Offset; 0)",
    "VYKINukParmFactory::CreateParmManipulator(VYKFeatCont)",
    "VYKIParmManipulator::SetRange(; 0, 2, 0, 0)",
    "VYKINukParm::SetManipulator(Offset; manipulator)",
};

using CurveCase = CreatorCase<Part>;

// The parallel curves, for one value of their fourth option (a5): 1 is handed on as 1, any
// other value as 0.
std::vector<CurveCase> ParallelCurveCases(int a5) {
  const std::string fourth = "VYKIHUXCurvePar::SetFourthOption(HUXCurvePar.1; " + std::to_string(a5 == 1 ? 1 : 0) + ")";
  const Lines common = {"VYKIHUXCurvePar::SetCurve(HUXCurvePar.1; HUXMonoDim.1)",
                        "VYKIHUXCurvePar::SetSupport(HUXCurvePar.1; HUXBiDim.1)"};
  const Lines tail = {Activated("HUXCurvePar.1"), Configured("HUXCurvePar.1")};
  const Lines refused = Lines{New("HUXCurvePar"), Tolerance("HUXCurvePar.1")} + NotADatum("HUXCurvePar.1");
  return {
      {"CreateCurvePar, a5 = " + std::to_string(a5),
       [a5](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCurvePar(p.c1, p.surface, p.law, 1, a5, 0, 1, 3)); },
       "HUXCurvePar", "VYKIHUXCurvePar", "HUXCurvePar.1",
       Lines{New("HUXCurvePar"), Tolerance("HUXCurvePar.1")} + common +
           Lines{"VYKIHUXCurvePar::SetLengthLaw(HUXCurvePar.1; Law)",
                 "VYKIHUXCurvePar::SetFirstOption(HUXCurvePar.1; 1)",
                 "VYKIHUXCurvePar::SetSecondOption(HUXCurvePar.1; 0)",
                 "VYKIHUXCurvePar::SetThirdOption(HUXCurvePar.1; 1)", fourth,
                 "VYKIHUXCurvePar::SetSixthOption(HUXCurvePar.1; 3)"} +
           tail + NotADatum("HUXCurvePar.1"),
       refused},
      {"CreateCurveParValue, a5 = " + std::to_string(a5),
       [a5](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateCurveParValue(p.c1, p.surface, p.r1, 0, a5, 1, -2));
       },
       "HUXCurvePar", "VYKIHUXCurvePar", "HUXCurvePar.1",
       Lines{New("HUXCurvePar"), Tolerance("HUXCurvePar.1")} + common +
           Lines{"VYKIHUXCurvePar::SetLength(HUXCurvePar.1; R1)", "VYKIHUXCurvePar::SetFirstOption(HUXCurvePar.1; 0)",
                 "VYKIHUXCurvePar::SetSecondOption(HUXCurvePar.1; 1)",
                 "VYKIHUXCurvePar::SetThirdOption(HUXCurvePar.1; 0)",
                 "VYKIHUXCurvePar::SetFifthOption(HUXCurvePar.1; 0)", fourth,
                 "VYKIHUXCurvePar::SetSixthOption(HUXCurvePar.1; -2)"} +
           tail + NotADatum("HUXCurvePar.1"),
       refused},
  };
}

std::vector<CurveCase> CurveCases() {
  std::vector<CurveCase> cases = {
      {"CreateSpline, no point", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSpline(p.List({}))); },
       "HUXCurve", "VYKIHUXSpline", "HUXCurve.1",
       Lines{New("HUXCurve"), Tolerance("HUXCurve.1")} + NotADatum("HUXCurve.1") + Lines{Configured("HUXCurve.1")},
       Lines{New("HUXCurve"), Tolerance("HUXCurve.1")} + NotADatum("HUXCurve.1")},
      {"CreateSpline, two points",
       [](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateSpline(p.List({p.p1, p.p2})));
       },
       "HUXCurve", "VYKIHUXSpline", "HUXCurve.1",
       Lines{New("HUXCurve"), "VYKIHUXSpline::AddPoint(HUXCurve.1; HUXZeroDim.1)",
             "VYKIHUXSpline::AddPoint(HUXCurve.1; HUXZeroDim.2)", Tolerance("HUXCurve.1")} +
           NotADatum("HUXCurve.1") + Lines{Configured("HUXCurve.1")},
       Lines{New("HUXCurve"), Tolerance("HUXCurve.1")} + NotADatum("HUXCurve.1")},
      {"CreateSplineEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSplineEmpty()); }, "HUXCurve",
       "VYKIHUXSpline", "HUXCurve.1",
       Lines{New("HUXCurve")} + NotADatum("HUXCurve.1") + Lines{Configured("HUXCurve.1")},
       Lines{New("HUXCurve")} + NotADatum("HUXCurve.1")},
      // Neither marked nor configured.
      {"CreateCurvePt",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCurvePt(p.p1, p.d1, p.r1, p.d2, p.r2)); },
       "HUXCurvePt",
       "VYKIHUXCurveCst",
       "HUXCurvePt.1",
       {New("HUXCurvePt"), "VYKIHUXCurveCst::SetPt(HUXCurvePt.1; HUXZeroDim.1)",
        "VYKIHUXCurveCst::SetTgtDir(HUXCurvePt.1; HUXDirection.1)", "VYKIHUXCurveCst::SetTgtNorme(HUXCurvePt.1; R1)",
        "VYKIHUXCurveCst::SetRadiusDir(HUXCurvePt.1; HUXDirection.2)",
        "VYKIHUXCurveCst::SetRadiusVal(HUXCurvePt.1; R2)"},
       {New("HUXCurvePt")}},
      // Empty inputs are handed on empty.
      {"CreateCurvePt, empty inputs",
       [](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateCurvePt(nullptr, nullptr, nullptr, nullptr, nullptr));
       },
       "HUXCurvePt",
       "VYKIHUXCurveCst",
       "HUXCurvePt.1",
       {New("HUXCurvePt"), "VYKIHUXCurveCst::SetPt(HUXCurvePt.1; (null))",
        "VYKIHUXCurveCst::SetTgtDir(HUXCurvePt.1; (null))", "VYKIHUXCurveCst::SetTgtNorme(HUXCurvePt.1; (null))",
        "VYKIHUXCurveCst::SetRadiusDir(HUXCurvePt.1; (null))", "VYKIHUXCurveCst::SetRadiusVal(HUXCurvePt.1; (null))"},
       {New("HUXCurvePt")}},
      // The passing constraints by their index, between the end constraint and the tangent
      // intersection; without the kind, neither marked nor configured.
      {"CreateConic",
       [](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateConic(p.surface, p.p1, p.p2, p.c1, p.c2, p.p3, p.p3, p.r1, 1));
       },
       "HUXConic",
       "VYKIHUXConic",
       "HUXConic.1",
       Lines{New("HUXConic"), "VYKIHUXConic::SetSupport(HUXConic.1; HUXBiDim.1)",
             "VYKIHUXConic::SetStartCst(HUXConic.1; HUXZeroDim.1)", "VYKIHUXConic::SetEndCst(HUXConic.1; HUXZeroDim.2)",
             "VYKIHUXConic::SetElement(HUXConic.1; HUXMonoDim.1, 1)",
             "VYKIHUXConic::SetElement(HUXConic.1; HUXMonoDim.2, 2)",
             "VYKIHUXConic::SetElement(HUXConic.1; HUXZeroDim.3, 3)",
             "VYKIHUXConic::SetPointTgtInt(HUXConic.1; HUXZeroDim.3)", "VYKIHUXConic::SetConicParm(HUXConic.1; R1)",
             "VYKIHUXConic::SetDefParabol(HUXConic.1; 1)"} +
           NotADatum("HUXConic.1") + Lines{Configured("HUXConic.1")},
       {New("HUXConic")}},
      // Activated and configured before its parameter is made. Its kind is not asked for: see
      // the rolling offset's own tests.
      {"CreateRollingOffset",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateRollingOffset()); },
       "HUXRollingOffset",
       "VYKIHUXRollingOffset",
       "HUXRollingOffset.1",
       Lines{New("HUXRollingOffset"), Activated("HUXRollingOffset.1"), Configured("HUXRollingOffset.1")} +
           kOffsetParameter + Lines{"VYKIHUXRollingOffset::SetLength(HUXRollingOffset.1; Offset)"} +
           NotADatum("HUXRollingOffset.1"),
       {},
       WithoutStartUp::NullPointerError},
      // The whole first side, then the second.
      {"CreateConnect",
       [](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateConnect(p.c1, p.p1, 1, 2, p.r1, p.c2, p.p2, -1, 1, p.r2, 1));
       },
       "HUXConnect", "VYKIHUXConnect", "HUXConnect.1",
       Lines{New("HUXConnect"), Tolerance("HUXConnect.1"), "VYKIHUXConnect::SetCurve1(HUXConnect.1; HUXMonoDim.1)",
             "VYKIHUXConnect::SetPoint1(HUXConnect.1; HUXZeroDim.1)",
             "VYKIHUXConnect::SetOrientation1(HUXConnect.1; 1)", "VYKIHUXConnect::SetContinuity1(HUXConnect.1; 2)",
             "VYKIHUXConnect::SetTension1(HUXConnect.1; R1)", "VYKIHUXConnect::SetCurve2(HUXConnect.1; HUXMonoDim.2)",
             "VYKIHUXConnect::SetPoint2(HUXConnect.1; HUXZeroDim.2)",
             "VYKIHUXConnect::SetOrientation2(HUXConnect.1; -1)", "VYKIHUXConnect::SetContinuity2(HUXConnect.1; 1)",
             "VYKIHUXConnect::SetTension2(HUXConnect.1; R2)", "VYKIHUXConnect::SetTrim(HUXConnect.1; 1)",
             Configured("HUXConnect.1")} +
           NotADatum("HUXConnect.1"),
       Lines{New("HUXConnect"), Tolerance("HUXConnect.1")} + NotADatum("HUXConnect.1")},
      // The corner type first (the kind keeps it in "Type", which the steps show); the support or
      // the direction after both orientations.
      {"CreateCorner",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCorner(p.c1, p.c2, p.surface, p.r1, 1, -1, 1)); },
       "HUXCorner", "VYKIHUXCorner", "HUXCorner.1",
       Lines{New("HUXCorner"), "VYKIHUXCorner::SetCornerType(HUXCorner.1; 0)",
             "VYKISpecAttrAccess::SetInteger(HUXCorner.1; Type, 0, 0)",
             "VYKIHUXCorner::SetElement1(HUXCorner.1; HUXMonoDim.1)",
             "VYKIHUXCorner::SetElement2(HUXCorner.1; HUXMonoDim.2)", "VYKIHUXCorner::SetOrientation1(HUXCorner.1; 1)",
             "VYKIHUXCorner::SetOrientation2(HUXCorner.1; -1)", "VYKIHUXCorner::SetSupport(HUXCorner.1; HUXBiDim.1)",
             "VYKIHUXCorner::SetRadius(HUXCorner.1; R1)", "VYKIHUXCorner::SetTrim(HUXCorner.1; 1)",
             Configured("HUXCorner.1")} +
           NotADatum("HUXCorner.1"),
       Lines{New("HUXCorner")} + NotADatum("HUXCorner.1")},
      {"Create3DCorner",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->Create3DCorner(p.c1, p.c2, p.d1, p.r1, -1, 1, 0)); },
       "HUXCorner", "VYKIHUXCorner", "HUXCorner.1",
       Lines{New("HUXCorner"), "VYKIHUXCorner::SetCornerType(HUXCorner.1; 1)",
             "VYKISpecAttrAccess::SetInteger(HUXCorner.1; Type, 1, 0)",
             "VYKIHUXCorner::SetElement1(HUXCorner.1; HUXMonoDim.1)",
             "VYKIHUXCorner::SetElement2(HUXCorner.1; HUXMonoDim.2)", "VYKIHUXCorner::SetOrientation1(HUXCorner.1; -1)",
             "VYKIHUXCorner::SetOrientation2(HUXCorner.1; 1)",
             "VYKIHUXCorner::SetDirection(HUXCorner.1; HUXDirection.1)", "VYKIHUXCorner::SetRadius(HUXCorner.1; R1)",
             "VYKIHUXCorner::SetTrim(HUXCorner.1; 0)", Configured("HUXCorner.1")} +
           NotADatum("HUXCorner.1"),
       Lines{New("HUXCorner")} + NotADatum("HUXCorner.1")},
      // Activated as a feature; configured after the mark.
      {"CreateCurveSmooth", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCurveSmooth(p.c1)); },
       "HUXCurveSmooth", "VYKIHUXCurveSmooth", "HUXCurveSmooth.1",
       Lines{New("HUXCurveSmooth"), Tolerance("HUXCurveSmooth.1"),
             "VYKIHUXCurveSmooth::SetCurveToSmooth(HUXCurveSmooth.1; HUXMonoDim.1)",
             "VYKIHUXCurveSmooth::SetOption(HUXCurveSmooth.1; 1)", Activated("HUXCurveSmooth.1")} +
           NotADatum("HUXCurveSmooth.1") + Lines{Configured("HUXCurveSmooth.1")},
       Lines{New("HUXCurveSmooth"), Tolerance("HUXCurveSmooth.1"), Activated("HUXCurveSmooth.1")} +
           NotADatum("HUXCurveSmooth.1") + Lines{Configured("HUXCurveSmooth.1")}},
      // Curve and direction alternately; configured after the mark.
      {"CreateCombine",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateCombine(p.c1, p.d1, p.c2, p.d2, 1, 2)); }, "HUXCombine",
       "VYKIHUXCombine", "HUXCombine.1",
       Lines{New("HUXCombine"), "VYKIHUXCombine::SetCurve1(HUXCombine.1; HUXMonoDim.1)",
             "VYKIHUXCombine::SetDirection1(HUXCombine.1; HUXDirection.1)",
             "VYKIHUXCombine::SetCurve2(HUXCombine.1; HUXMonoDim.2)",
             "VYKIHUXCombine::SetDirection2(HUXCombine.1; HUXDirection.2)",
             "VYKIHUXCombine::SetSolutionType(HUXCombine.1; 1)",
             "VYKIHUXCombine::SetSolutionTypeCombine(HUXCombine.1; 2)"} +
           NotADatum("HUXCombine.1") + Lines{Configured("HUXCombine.1")},
       Lines{New("HUXCombine")} + NotADatum("HUXCombine.1") + Lines{Configured("HUXCombine.1")}},
      {"CreateReflectLine",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateReflectLine(p.surface, p.d1, p.angle, 1, -1)); },
       "HUXReflectLine", "VYKIHUXReflectLine", "HUXReflectLine.1",
       Lines{New("HUXReflectLine"), "VYKIHUXReflectLine::SetSupport(HUXReflectLine.1; HUXBiDim.1)",
             "VYKIHUXReflectLine::SetDirection(HUXReflectLine.1; HUXDirection.1)",
             "VYKIHUXReflectLine::SetAngle(HUXReflectLine.1; A)",
             "VYKIHUXReflectLine::SetFirstOption(HUXReflectLine.1; 1)",
             "VYKIHUXReflectLine::SetSecondOption(HUXReflectLine.1; -1)", Configured("HUXReflectLine.1")} +
           NotADatum("HUXReflectLine.1"),
       Lines{New("HUXReflectLine")} + NotADatum("HUXReflectLine.1")},
      // The filled spine is its empty twin, marked and configured, then given its elements.
      {"CreateSpine, no element", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSpine(p.List({}), p.c1)); },
       "HUXSpine", "VYKIHUXSpine", "HUXSpine.1",
       Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") +
           Lines{Configured("HUXSpine.1"), "VYKIHUXSpine::SetElement(HUXSpine.1; HUXMonoDim.1)"},
       Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") + Lines{Configured("HUXSpine.1")}},
      {"CreateSpine, two elements",
       [](Part& p) {
         return VYKBaseUnknown_var(p.factory->CreateSpine(p.List({p.c1, p.c2}), p.p1));
       },
       "HUXSpine", "VYKIHUXSpine", "HUXSpine.1",
       Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") +
           Lines{Configured("HUXSpine.1"), "VYKIHUXSpine::AddElement(HUXSpine.1; HUXMonoDim.1, 1, (null))",
                 "VYKIHUXSpine::AddElement(HUXSpine.1; HUXMonoDim.2, 1, (null))",
                 "VYKIHUXSpine::SetElement(HUXSpine.1; HUXZeroDim.1)"},
       Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") + Lines{Configured("HUXSpine.1")}},
      {"CreateSpineEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreateSpineEmpty()); }, "HUXSpine",
       "VYKIHUXSpine", "HUXSpine.1", Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") + Lines{Configured("HUXSpine.1")},
       Lines{New("HUXSpine")} + NotADatum("HUXSpine.1") + Lines{Configured("HUXSpine.1")}},
      // A radius only for the positions that have one, both ways round.
      {"CreatePolyline, three points and one radius",
       [](Part& p) {
         VYKListValVYKBaseUnknown_var radii;
         radii.Append(p.r1);
         return VYKBaseUnknown_var(p.factory->CreatePolyline(p.List({p.p1, p.p2, p.p3}), radii));
       },
       "HUXLineCorner", "VYKIHUXPolyline", "HUXLineCorner.1",
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") +
           Lines{Configured("HUXLineCorner.1"), "VYKIHUXPolyline::InsertPoint(HUXLineCorner.1; HUXZeroDim.1, 1)",
                 "VYKIHUXPolyline::SetRadius(HUXLineCorner.1; 1, R1)",
                 "VYKIHUXPolyline::InsertPoint(HUXLineCorner.1; HUXZeroDim.2, 2)",
                 "VYKIHUXPolyline::InsertPoint(HUXLineCorner.1; HUXZeroDim.3, 3)"},
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") + Lines{Configured("HUXLineCorner.1")}},
      {"CreatePolyline, one point and three radii",
       [](Part& p) {
         VYKListValVYKBaseUnknown_var radii;
         radii.Append(p.r1);
         radii.Append(p.r2);
         radii.Append(p.r3);
         return VYKBaseUnknown_var(p.factory->CreatePolyline(p.List({p.p1}), radii));
       },
       "HUXLineCorner", "VYKIHUXPolyline", "HUXLineCorner.1",
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") +
           Lines{Configured("HUXLineCorner.1"), "VYKIHUXPolyline::InsertPoint(HUXLineCorner.1; HUXZeroDim.1, 1)",
                 "VYKIHUXPolyline::SetRadius(HUXLineCorner.1; 1, R1)"},
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") + Lines{Configured("HUXLineCorner.1")}},
      {"CreatePolylineEmpty", [](Part& p) { return VYKBaseUnknown_var(p.factory->CreatePolylineEmpty()); },
       "HUXLineCorner", "VYKIHUXPolyline", "HUXLineCorner.1",
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") + Lines{Configured("HUXLineCorner.1")},
       Lines{New("HUXLineCorner")} + NotADatum("HUXLineCorner.1") + Lines{Configured("HUXLineCorner.1")}},
      // Activated as a feature; configured after the mark.
      {"Create3DCurveOffset",
       [](Part& p) { return VYKBaseUnknown_var(p.factory->Create3DCurveOffset(p.c1, p.d1, p.r1, p.r2, p.r3)); },
       "HUX3DCurveOffset", "VYKIHUX3DCurveOffset", "HUX3DCurveOffset.1",
       Lines{New("HUX3DCurveOffset"), "VYKIHUX3DCurveOffset::SetCurve(HUX3DCurveOffset.1; HUXMonoDim.1)",
             "VYKIHUX3DCurveOffset::SetDirection(HUX3DCurveOffset.1; HUXDirection.1)",
             "VYKIHUX3DCurveOffset::SetOffset(HUX3DCurveOffset.1; R1)",
             "VYKIHUX3DCurveOffset::SetCornerRadius(HUX3DCurveOffset.1; R2)",
             "VYKIHUX3DCurveOffset::SetCornerTension(HUX3DCurveOffset.1; R3)", Activated("HUX3DCurveOffset.1")} +
           NotADatum("HUX3DCurveOffset.1") + Lines{Configured("HUX3DCurveOffset.1")},
       Lines{New("HUX3DCurveOffset"), Activated("HUX3DCurveOffset.1")} + NotADatum("HUX3DCurveOffset.1") +
           Lines{Configured("HUX3DCurveOffset.1")}},
  };
  for (int a5 : {1, 0, 2, -1})
    for (CurveCase& c : ParallelCurveCases(a5)) cases.push_back(c);
  return cases;
}

const std::vector<CurveCase> kCurveCases = CurveCases();

TEST_F(CurveCreators, EachCreatorMakesItsCallsInItsOrder) {
  factory_test::ExpectEachCreatorMakesItsCallsInItsOrder<Part>(kCurveCases);
}

// ===== What the kinds keep.

// The setters write the attributes their names point to, so that the curves hold their inputs:
// the spline's and the polyline's points in order, the conic's constraints (curve-point
// constraints as the factory makes them) under their indices, the parallel curve's law.
TEST_F(CurveCreators, TheKindsKeepTheirInputsUnderTheCatalogsAttributes) {
  Part part;
  VYKISpecObject_var spline = part.factory->CreateSpline(part.List({part.p2, part.p1}));
  EXPECT_EQ(Held(spline, "Elements"), (Lines{"HUXZeroDim.2", "HUXZeroDim.1"}));

  VYKListValVYKBaseUnknown_var radii;
  VYKISpecObject_var polyline = part.factory->CreatePolyline(part.List({part.p3, part.p1}), radii);
  EXPECT_EQ(Held(polyline, "Elements"), (Lines{"HUXZeroDim.3", "HUXZeroDim.1"}));

  VYKISpecObject_var constraints[5];
  for (VYKISpecObject_var& constraint : constraints)
    constraint = part.factory->CreateCurvePt(part.p1, part.d1, part.r1, part.d2, part.r2);
  VYKISpecObject_var conic = part.factory->CreateConic(part.surface, constraints[0], constraints[1], constraints[2],
                                                       constraints[3], constraints[4], part.p3, part.r3, 1);
  const Lines expected[] = {{"HUXCurvePt.1"}, {"HUXCurvePt.2"}, {"HUXCurvePt.3"}, {"HUXCurvePt.4"}, {"HUXCurvePt.5"}};
  const char* attributes[] = {"StartCst", "EndCst", "Element1", "Element2", "Element3"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Held(conic, attributes[i]), expected[i]) << attributes[i];
  EXPECT_EQ(Held(constraints[0], "Pt"), Lines{"HUXZeroDim.1"});
  EXPECT_EQ(Held(constraints[0], "TgtDir"), Lines{"HUXDirection.1"});

  VYKISpecObject_var parallel = part.factory->CreateCurvePar(part.c1, part.surface, part.law, 0, 0, 0, 0, 0);
  EXPECT_EQ(Held(parallel, "Length1"), Lines{"Law"});
  EXPECT_EQ(Held(parallel, "Support"), Lines{"HUXBiDim.1"});
}

// ===== The rolling offset's parameter.

// "Offset": a length of 0, above 0 with no upper bound and no step, handed once to the kind, made
// after the feature was activated and configured.
TEST_F(CurveCreators, TheRollingOffsetMakesItsOffsetParameterAfterItsActivationAndConfiguration) {
  Part part;
  vyktest::Journal journal;
  VYKIHUXRollingOffset_var rollingOffset = part.factory->CreateRollingOffset();
  ASSERT_TRUE(rollingOffset);

  VYKISpecObject_var feature(rollingOffset);
  VYKINukParm_var offset = hux_test::HeldObject(feature, "Length");
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->Name().ToStdString(), "Offset");
  EXPECT_EQ(offset->Type().ToStdString(), "Length");
  ASSERT_TRUE(offset->Value());
  EXPECT_EQ(offset->Value()->AsReal(), 0.0);

  VYKIParmManipulator_var manipulator = offset->Manipulator();
  ASSERT_TRUE(manipulator);
  double lower = -1.0, upper = -1.0, step = -1.0;
  int lowerMode = -1, upperMode = -1;
  EXPECT_EQ(manipulator->GetRange(lower, lowerMode, upper, upperMode), S_OK);
  EXPECT_EQ(lower, 0.0);
  EXPECT_EQ(lowerMode, 2) << "0 excluded";
  EXPECT_EQ(upper, 0.0);
  EXPECT_EQ(upperMode, 0) << "no upper bound";
  EXPECT_EQ(manipulator->GetStep(step), S_FALSE) << "no step";

  EXPECT_EQ(journal.Lines("VYKIHUXRollingOffset::"),
            Lines{"VYKIHUXRollingOffset::SetLength(HUXRollingOffset.1; Offset)"})
      << "handed over once";
  const Lines steps = StepsOf(journal);
  const Lines first(steps.begin(), steps.begin() + 4);
  EXPECT_EQ(first, (Lines{New("HUXRollingOffset"), Activated("HUXRollingOffset.1"), Configured("HUXRollingOffset.1"),
                          "VYKINukParmFactory::CreateLength(VYKFeatCont; Offset, 0)"}));
}

// The kind is not asked for before its setter: a feature that does not answer it raises the
// null-pointer error there, once its parameter is made, ranged and left unattached.
TEST_F(CurveCreators, ARollingOffsetWithoutItsKindRaisesAtItsSetterAndLeavesTheParameterUnattached) {
  Part part;
  vyktest::FaultPlan plan;
  plan.RefuseForType("HUXRollingOffset", "VYKIHUXRollingOffset");
  vyktest::Journal journal;
  VYKError* err = vyktest::CatchPlatformError([&] { part.factory->CreateRollingOffset(); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKNullVarError")) << err->IsA();
  err->Flush();
  EXPECT_EQ(StepsOf(journal),
            (Lines{New("HUXRollingOffset"), Activated("HUXRollingOffset.1"), Configured("HUXRollingOffset.1")} +
             kOffsetParameter));
  VYKISpecObject_var feature = part.Feature("HUXRollingOffset.1");
  ASSERT_TRUE(feature);
  EXPECT_EQ(Held(feature, "Length"), Lines{"(unset)"});
  VYKINukParm_var offset(part.Feature("Offset"));
  ASSERT_TRUE(offset);
  EXPECT_TRUE(offset->Manipulator());
}

// ===== Failures.

// Without the start-up there is nothing to drive: an empty result without error, after the
// start-up was asked for (by the empty twin for the filled spine and polyline). The rolling
// offset's private factory is taken from that empty feature: the null-pointer error.
TEST_F(CurveCreators, AMissingStartUpGivesAnEmptyResultButTheRollingOffsetRaises) {
  factory_test::ExpectAMissingStartUpGivesAnEmptyResult<Part>(kCurveCases);
}

// A feature that does not answer its kind is not handed out and gets no setter; the steps that
// do not need the kind still run on it, and it stays in the container.
TEST_F(CurveCreators, ARefusedKindInterfaceGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt) {
  factory_test::ExpectARefusedKindGivesAnEmptyResultAfterTheStepsThatDoNotNeedIt<Part>(kCurveCases);
}

// A platform error raised by any call of a creator but the attribute writes (a kind setter
// among them) reaches the caller as the same object; another exception passes untouched; the
// references are released and nothing after the failing call runs.
TEST_F(CurveCreators, AFailingPlatformCallReachesTheCallerAndLeaksNothing) {
  factory_test::ExpectEachCreatorsFailingCallsToReachTheCaller<Part>(kCurveCases);
}

}  // namespace
