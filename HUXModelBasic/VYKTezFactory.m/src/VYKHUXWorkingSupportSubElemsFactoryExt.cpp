/*
 * Turns an element picked on a working support's grid into a line, point or plane feature that
 * follows the grid. The picked point is measured from the grid's origin and split along its
 * directions, and each part is divided by the grid step to give a count of steps. A formula then
 * drives the new feature's distance from the step parameter, so the distance is tied to the step
 * and not to a fixed length. Lines and planes both go through BuildGridTranslate, while points run
 * two formulas of their own. Platform errors caught during the building are discarded, so callers
 * have only the returned handler to look at.
 */
#include "VYKHUXWorkingSupportSubElemsFactoryExt.h"

#include "VYKError.h"
#include "VYKFillDictionary.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKIHUXFactory.h"
#include "VYKIHUXPlaneAngle.h"
#include "VYKIHUXPointOnPlane.h"
#include "VYKIHUXPrivateFactory.h"
#include "VYKIHUXProject.h"
#include "VYKIHUXTranslate.h"
#include "VYKIHUXWorkingSupport.h"
#include "VYKIMfPlane.h"
#include "VYKINukRelationFactory.h"
#include "VYKIParmAsStored.h"
#include "VYKISpecAttrAccess.h"
#include "VYKIZubModelServices.h"
#include "VYKMathVector.h"
#include "VYKNukParmServices.h"
#include "VYKTezLibrary.h"
#include "VYKTezRepBRepAccessImpl.h"

VYKImplementClass(VYKHUXWorkingSupportSubElemsFactoryExt, 4, VYKIHUXWorkingSupportSubElemsFactory, "VYKFeatCont",
                  VYKTezLibraryName)

namespace {

// The geometric elements of a working support.
constexpr int kLineAlongFirst = 1;
constexpr int kLineAlongSecond = 2;
constexpr int kReferencePoint = 3;
// The direction index of a grid line along the first direction; any other builds along the second.
constexpr int kAlongFirst = 1;
constexpr int kAlongSecond = 2;
constexpr double kNormalAngle = 90.0;
constexpr int kPlaneOrientation = 1;
// User access 0 for the step parameters.
constexpr int kStepAccess = 0;

// The grid's working support: the grid feature's father.
VYKIHUXWorkingSupport_var WorkingSupportOf(const VYKIHUXGrid_var& grid) {
  VYKISpecObject_var feature(grid);
  if (!feature) return {};
  // Adopted, so that the handler takes over the reference GetFather returns and releases it at the
  // end.
  VYKISpecObject_var father = VYKISpecObject_var::Adopt(feature->GetFather());
  // Null when the father is not a working support; the callers then stop.
  return VYKIHUXWorkingSupport_var(father);
}

// The grid's axis and the picked point split against its second direction.
struct GridFrame {
  VYKMathPoint origin{0.0, 0.0, 0.0};
  VYKMathVector first{1.0, 0.0, 0.0}, second{1.0, 0.0, 0.0};
  VYKMathVector v, parallel, orthogonal;

  // GetAxis comes first because `v` is measured from the origin it fills. With first X, second Y,
  // origin 0 and a pick at (30, 20, 0), `parallel` is (0, 20, 0) and `orthogonal` is (30, 0, 0).
  // The orthogonal part equals the component along the first direction as long as the directions
  // are perpendicular and the point lies in their plane.
  GridFrame(VYKIHUXCartesianGrid* grid, const VYKMathPoint& picked) {
    grid->GetAxis(origin, first, second);
    v = picked - origin;
    v.OrthoComponents(second, parallel, orthogonal);
  }
};

// A grid step: its parameter and, when it answers VYKIParmAsStored, its stored value.
struct Step {
  VYKINukParm_var parm;
  bool stored = false;
  double value = 0.0;

  // A parameter without a stored value leaves `stored` false: Usable() still accepts it, and
  // Count() gives 0 for it.
  explicit Step(const VYKINukParm_var& step) : parm(step) {
    VYKIParmAsStored_var asStored(step);
    if (!asStored) return;
    stored = true;
    value = asStored->ValueStored();
  }
  // A stored step of 0 has no count: nothing may be made from it.
  bool Usable() const { return !stored || value != 0.0; }
  // The count of steps the component spans, negated when v points against the direction.
  double Count(const VYKMathVector& component, const VYKMathVector& v, const VYKMathVector& direction) const {
    // Usable() must have been checked before, since the stored value divides below. The count is
    // not rounded: a component of 30 with a step of 10 gives 3, one of 25 gives 2.5, and a `v`
    // that points against the direction makes them -3 and -2.5.
    if (!stored) return 0.0;
    const double count = component.Norm() / value;
    return v.DotProduct(direction) < 0.0 ? -count : count;
  }
};

// A new step parameter: a stored length of 0.0, user access 0.
VYKINukParm_var MakeStepParameter(VYKIHUXPrivateFactory* privateFactory, const char* name) {
  // The 0.0 is only a starting value; the formula run on the parameter afterwards gives it its
  // length.
  VYKINukParm_var parm = privateFactory->CreateStoredLengthParm(0.0, VYKUnicodeString(name));
  if (!!parm) parm->SetUserAccess(kStepAccess);
  return parm;
}

// The formula "a1*" followed by the count that drives `parm` from the grid step `step`, activated,
// evaluated and filed in the relation set of the working support's parameter root.
void RunStepFormula(VYKINukRelationFactory* relations, const VYKINukParm_var& parm, const VYKINukParm_var& step,
                    double count, const VYKIHUXWorkingSupport_var& workingSupport) {
  VYKUnicodeString number;
  // "%g" keeps six significant digits: a count of 3 gives the body "a1*3", and one third gives
  // "a1*0.333333".
  number.BuildFromNum(count, "%g");
  const VYKUnicodeString body("a1*" + number.ToStdString());
  VYKListValVYKBaseUnknown_var inputs;
  // The step is the only input, and the body refers to it as a1.
  inputs.Append(VYKBaseUnknown_var(step));
  const VYKUnicodeString none;
  VYKINukRelation_var relation =
      relations->CreateFormula(none, none, none, parm, inputs, body, VYKIParmPublisher_var(), VYKNuk::False);
  // Without a relation the parameter simply keeps the value it had.
  if (!relation) return;
  relation->Activate(VYKNuk::True);
  relation->Evaluate(nullptr);
  // The relation is already evaluated here, so a missing relation set leaves it unfiled but does
  // not undo the value.
  VYKBaseUnknown_var root = VYKNukParmServices::GetLocalLiteralsRoot(workingSupport, VYKIContainer_var());
  VYKIZubModelServices_var services = VYKNukGlobalFunctions::GetModelServices();
  VYKBaseUnknown_var set = services->GetRelationSet(1, VYKIParmPublisher_var(root), 1);
  if (!!set) VYKNukSharedServices::AppendElement(set, relation);
}

// The direction index of a picked line or plane: `first` for its element type along the first
// direction, `second` along the second; any other type counts as 0.
int DirectionIndexOf(VYKMfRepBRepAccessElementType type, VYKMfRepBRepAccessElementType first,
                     VYKMfRepBRepAccessElementType second) {
  // The 0 is no error for BuildGridTranslate, which tests only for the first direction and builds
  // along the second for anything else.
  return type == first ? kAlongFirst : type == second ? kAlongSecond : 0;
}

// A "NO_MODIFY" mark on the feature: its presence is the mark.
bool IsNoModify(VYKBaseUnknown* feature) {
  VYKISpecAttrAccess_var access(feature);
  if (!access) return false;
  VYKISpecAttrKey_var key = VYKISpecAttrKey_var::Adopt(access->GetAttrKey("NO_MODIFY"));
  // The value is deliberately not read: CreateReferences adds the attribute with the value 0, so a
  // test of the value would miss the mark.
  return !!key;
}

}  // namespace

VYKHUXWorkingSupportSubElemsFactoryExt::VYKHUXWorkingSupportSubElemsFactoryExt() = default;
VYKHUXWorkingSupportSubElemsFactoryExt::~VYKHUXWorkingSupportSubElemsFactoryExt() = default;

VYKBaseUnknown* VYKHUXWorkingSupportSubElemsFactoryExt::CreateItself() {
  return new VYKHUXWorkingSupportSubElemsFactoryExt;
}

HRESULT VYKHUXWorkingSupportSubElemsFactoryExt::QueryOwnInterface(const IID& iid, void** out) {
  if (SUCCEEDED(VYKAnswer<VYKIHUXWorkingSupportSubElemsFactory>(this, iid, out))) return S_OK;
  return VYKBaseUnknown::QueryOwnInterface(iid, out);
}

// Translates one of the working support's two lines by a whole or fractional count of steps. For
// index 1 the line along the first direction moves across it, by step parameter 3; otherwise the
// line along the second moves along the first direction, by step parameter 1. With index 1, a pick
// 20 along the second direction and a step of 10, the count is 2 and the distance is driven by
// "a1*2". A missing interface, a step of 0 or a missing line or direction gives null.
VYKISpecObject_var VYKHUXWorkingSupportSubElemsFactoryExt::BuildGridTranslate(const VYKIHUXGrid_var& grid,
                                                                              const VYKMathPoint& pickedPoint,
                                                                              int directionIndex) {
  VYKISpecObject_var result;
  VYKTry {
    VYKIHUXFactory_var factory(static_cast<VYKBaseUnknown*>(this));
    VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
    if (!factory || !privateFactory || !grid) return result;
    VYKIHUXWorkingSupport_var workingSupport = WorkingSupportOf(grid);
    if (!workingSupport) return result;
    VYKIHUXCartesianGrid_var cartesian(grid);
    if (!cartesian) return result;
    const GridFrame frame(cartesian, pickedPoint);

    const bool alongFirst = directionIndex == kAlongFirst;
    const Step step(alongFirst ? cartesian->GetStepParameter3() : cartesian->GetStepParameter1());
    if (!step.Usable()) return result;
    VYKISpecObject_var element;
    VYKIHUXDirection_var direction;
    double count = 0.0;
    if (alongFirst) {
      // The status is not looked at; a line that was not delivered is caught by the test of
      // `element` below.
      workingSupport->GetGeometricData(kLineAlongFirst, element);
      VYKISpecObject_var across;
      workingSupport->GetGeometricData(kLineAlongSecond, across);
      // The second line serves only to give the direction of the move.
      direction = factory->CreateDirectionElement(across);
      count = step.Count(frame.parallel, frame.v, frame.second);
    } else {
      workingSupport->GetGeometricData(kLineAlongSecond, element);
      direction = cartesian->GetFirstDirection();
      count = step.Count(frame.orthogonal, frame.v, frame.first);
    }
    if (!element || !direction) return result;

    VYKINukParm_var distance = MakeStepParameter(privateFactory, "TranslateStep");
    VYKINukRelationFactory_var relations(static_cast<VYKBaseUnknown*>(this));
    if (!relations) return result;
    RunStepFormula(relations, distance, step.parm, count, workingSupport);

    VYKIHUXTranslate_var line = privateFactory->CreateGridTranslate(element, direction, distance);
    VYKISpecObject_var feature(line);
    if (!!feature) feature->Update(VYKBaseUnknown_var());
    result = feature;
  }
  VYKCatch(VYKError, err) {
    // An error ends in the same null as a missing argument, so callers cannot tell the two apart.
    err->Flush();
    result = nullptr;
  }
  VYKEndTry;
  return result;
}

VYKISpecObject_var VYKHUXWorkingSupportSubElemsFactoryExt::CreateGridTranslateElement(
    VYKTezRepBRepAccessImpl* element) {
  if (!element) return {};
  // The master feature need not be a grid: the handler is then null, and BuildGridTranslate
  // returns null for it.
  VYKIHUXGrid_var grid(element->GetMasterFeature());
  const VYKMathPoint picked = element->GetMathPickedPoint();
  const int index =
      DirectionIndexOf(element->GetWYDRepOrientation(), VYKMfGridLineFirstDirection, VYKMfGridLineSecondDirection);
  return BuildGridTranslate(grid, picked, index);
}

// Places a point by two counts from the reference point: "HStep" along the first direction from
// step parameter 1, "VStep" along the second from step parameter 3. A pick at 30 and 20 with steps
// of 10 and 5 gives "a1*3" and "a1*4". One step of 0 is enough to give up, before a parameter is
// made.
VYKISpecObject_var VYKHUXWorkingSupportSubElemsFactoryExt::CreateGridPoint(VYKTezRepBRepAccessImpl* element) {
  VYKIHUXPointOnPlane_var point;
  VYKTry {
    if (!element) return {};
    VYKIHUXGrid_var grid(element->GetMasterFeature());
    const VYKMathPoint picked = element->GetMathPickedPoint();
    VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
    if (!privateFactory || !grid) return {};
    VYKIHUXWorkingSupport_var workingSupport = WorkingSupportOf(grid);
    if (!workingSupport) return {};
    VYKIHUXCartesianGrid_var cartesian(grid);
    if (!cartesian) return {};

    VYKIHUXDirection_var firstDirection = cartesian->GetFirstDirection();
    const GridFrame frame(cartesian, picked);
    const Step firstStep(cartesian->GetStepParameter1()), secondStep(cartesian->GetStepParameter3());
    if (!firstStep.Usable() || !secondStep.Usable()) return {};
    const double secondCount = secondStep.Count(frame.parallel, frame.v, frame.second);
    const double firstCount = firstStep.Count(frame.orthogonal, frame.v, frame.first);

    VYKINukRelationFactory_var relations(static_cast<VYKBaseUnknown*>(this));
    if (!relations) return {};
    if (!VYKNukParmServices::GetLocalLiteralsRoot(workingSupport, VYKIContainer_var())) return {};

    VYKINukParm_var horizontal = MakeStepParameter(privateFactory, "HStep");
    RunStepFormula(relations, horizontal, firstStep.parm, firstCount, workingSupport);
    VYKINukParm_var vertical = MakeStepParameter(privateFactory, "VStep");
    RunStepFormula(relations, vertical, secondStep.parm, secondCount, workingSupport);

    VYKISpecObject_var reference;
    if (FAILED(workingSupport->GetGeometricData(kReferencePoint, reference))) reference = workingSupport->GetGridIn();
    VYKISpecObject_var support = workingSupport->GetSupport();
    VYKIHUXProject_var projection(reference);
    if (!!projection && IsNoModify(reference)) support = projection->GetSupport();

    if (!!support && !!reference) {
      // By now the reference is the working support's own point or, failing that, its grid-in; the
      // support is the projection's when the reference is a projection marked "NO_MODIFY".
      point = privateFactory->CreateGridPoint(support, reference, horizontal, vertical);
      if (!!point) {
        // Both directions are set before the update, which computes the point from them. The first
        // is the grid's direction element, the second the vector read by GetAxis.
        point->SetDirection(VYKIHUXDirection_var(firstDirection));
        point->SetSecondDirection(frame.second);
        VYKISpecObject_var(point)->Update(VYKBaseUnknown_var());
      }
    }
  }
  // `point` keeps what it held when the error came: null before its creation, the point itself
  // when only a later call such as the update failed.
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  return VYKISpecObject_var(point);
}

// Works in two stages: BuildGridTranslate moves the grid line, then a plane is made through it at
// 90 degrees to the support. A translated feature that already is a plane is returned as it is.
// When the factory, the support or the angle is missing, the translated feature itself comes back,
// so a caller that needs a plane must ask the result for that interface.
VYKISpecObject_var VYKHUXWorkingSupportSubElemsFactoryExt::CreateGridPlane(VYKTezRepBRepAccessImpl* element) {
  VYKISpecObject_var result;
  VYKTry {
    if (!element) return result;
    VYKIHUXGrid_var grid(element->GetMasterFeature());
    const VYKMathPoint picked = element->GetMathPickedPoint();
    const int index =
        DirectionIndexOf(element->GetWYDRepOrientation(), VYKMfGridPlaneFirstDirection, VYKMfGridPlaneSecondDirection);
    VYKIHUXWorkingSupport_var workingSupport = WorkingSupportOf(grid);
    if (!workingSupport) return result;
    result = BuildGridTranslate(grid, picked, index);
    if (!result) return result;
    if (!!VYKIMfPlane_var(result)) return result;
    VYKIHUXPrivateFactory_var privateFactory(static_cast<VYKBaseUnknown*>(this));
    if (!privateFactory) return result;
    VYKISpecObject_var support = workingSupport->GetSupport();
    if (!support) return result;
    VYKINukParm_var angle = privateFactory->CreateStoredAngleParm(kNormalAngle, VYKUnicodeString("AngleNormal"));
    if (!angle) return result;
    result = VYKISpecObject_var(privateFactory->CreateGridPlane(support, result, angle, kPlaneOrientation));
    if (!!result) result->Update(VYKBaseUnknown_var());
  }
  // `result` is not reset here, unlike in BuildGridTranslate: it stays at the last stage that was
  // assigned.
  VYKCatch(VYKError, err) { err->Flush(); }
  VYKEndTry;
  return result;
}

VYKBaseUnknown* CreateBOAVYKIHUXWorkingSupportSubElemsFactoryVYKHUXWorkingSupportSubElemsFactoryExt(
    VYKBaseUnknown* extended, const IID& iid) {
  return ToCreateBOA(extended, nullptr, VYKHUXWorkingSupportSubElemsFactoryExt::MetaObject(), iid,
                     VYKHUXWorkingSupportSubElemsFactoryExt::CreateItself);
}
