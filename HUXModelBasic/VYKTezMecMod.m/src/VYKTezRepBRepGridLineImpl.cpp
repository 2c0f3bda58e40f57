/*
 * Presents a picked grid line as a geometric line of dimension 1. Its origin and direction are
 * worked out at each call from the picked point and element type kept by the base class and from
 * the axes of the master's Cartesian grid. Much of the curve interface does not apply to it and
 * raises one of two errors, impossible operation or not yet implemented, while some operations
 * return default values or do nothing. The Compute forms pass on to their plain counterparts and
 * so end in the same error. The last line defines the ties that offer the object through its
 * interfaces.
 */
#include "VYKTezRepBRepGridLineImpl.h"

#include "TIE_VYKIRepBRepWYDGridLine.h"
#include "TIE_VYKLine.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKTezGridTies.h"
#include "VYKTezLibrary.h"
#include "VYKTezRaise.h"

VYKImplementClass(VYKTezRepBRepGridLineImpl, 1, VYKTezRepBRepAccessImpl, "VYKNull", VYKTezLibraryName)

// The refusals of this class: the trace hook, then the error, with this file and line.
#define HUX_TEZ_IMPOSSIBLE \
  { VYKTezRaise<VYKMfErrImpossibleOperation>(__LINE__, __FILE__); }
#define HUX_TEZ_NOT_YET \
  { VYKTezRaise<VYKMfErrNotYetImplemented>(__LINE__, __FILE__); }

using Line = VYKTezRepBRepGridLineImpl;

Line::VYKTezRepBRepGridLineImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                                VYKMfRepBRepAccessElementType elementType)
    : VYKTezRepBRepAccessImpl(master, pickedPoint, elementType) {}
Line::~VYKTezRepBRepGridLineImpl() = default;
// Creation without arguments gives null, as in the base class; a line needs its master, point and
// element type.
VYKBaseUnknown* Line::CreateItself() { return nullptr; }

int Line::GetDimension() const { return 1; }

// The fillers read through the object's own (non-const) returning forms.
void Line::GetOrigin(VYKMathPoint& origin) const { origin = const_cast<Line*>(this)->GetOrigin(); }
// The origin is where the user picked, not the origin of the grid, so two picks on one grid line
// may give different origins.
VYKMathPoint Line::GetOrigin() { return GetMathPickedPoint(); }
void Line::GetDirection(VYKMathDirection& direction) const { direction = const_cast<Line*>(this)->GetDirection(); }

VYKMathDirection Line::GetDirection() {
  // This x direction is the fallback, returned when the master is no Cartesian grid or the element
  // type is neither of the two line directions.
  VYKMathDirection result(1.0, 0.0, 0.0);
  VYKIHUXCartesianGrid_var grid(GetMasterFeature());
  if (!grid) return result;
  VYKMathPoint origin(0.0, 0.0, 0.0);
  VYKMathVector first(1.0, 0.0, 0.0), second(1.0, 0.0, 0.0);
  // Only the two vectors are used; the grid's origin is read because GetAxis delivers all three.
  grid->GetAxis(origin, first, second);
  // With grid axes (0,1,0) and (0,0,1), a line of the first direction gets (0,1,0) and one of the
  // second gets (0,0,1).
  if (GetWYDRepOrientation() == VYKMfGridLineFirstDirection) result = first;
  if (GetWYDRepOrientation() == VYKMfGridLineSecondDirection) result = second;
  return result;
}

// The two refusal macros stand for whole function bodies, so a definition ends at the macro and
// the next one begins right after it, often on the same line. They contain no return statement, so
// VYKTezRaise must not come back. __LINE__ is taken where the macro is used, so moving a
// definition changes the line reported with its error.
VYKMathPoint Line::EvalPoint(const VYKCrvParam&) const HUX_TEZ_NOT_YET VYKMathVector Line::EvalFirstDeriv(
    const VYKCrvParam&) const HUX_TEZ_NOT_YET VYKMathVector Line::EvalSecondDeriv(const VYKCrvParam&) const
    HUX_TEZ_NOT_YET VYKMathVector Line::EvalThirdDeriv(const VYKCrvParam&) const HUX_TEZ_NOT_YET
    void Line::CreateParam(double, int, VYKCrvParam&) const HUX_TEZ_IMPOSSIBLE
    void Line::CreateParam(double, VYKCrvParam&) const HUX_TEZ_IMPOSSIBLE VYKCrvParam Line::CreateParam(
        const double&, const int&) HUX_TEZ_NOT_YET VYKCrvParam Line::CreateParam(const double&)
        HUX_TEZ_NOT_YET VYKCrvParam Line::GetParamReference() const HUX_TEZ_NOT_YET
    int Line::GetNumberOfComponent() const HUX_TEZ_NOT_YET const VYKKnotVector* Line::GetKnotVector() const
    HUX_TEZ_NOT_YET void Line::GetLimits(VYKCrvLimits&) const {}
// Returns default-built limits, while the const form just above leaves the caller's limits as they
// were and raises nothing.
VYKCrvLimits Line::GetLimits() { return VYKCrvLimits(); }
// The two forms differ: the const one, which fills an argument, raises impossible operation, and
// the one returning a value gives default limits. The internal and internal maximum limits below
// follow the same pattern.
void Line::GetMaxLimits(VYKCrvLimits&) const HUX_TEZ_IMPOSSIBLE VYKCrvLimits Line::GetMaxLimits() {
  return VYKCrvLimits();
}
void Line::GetInternalMaxLimits(int,
                                VYKCrvLimits&) const HUX_TEZ_IMPOSSIBLE VYKCrvLimits Line::GetInternalMaxLimits(int) {
  return VYKCrvLimits();
}
void Line::GetInternalLimits(int, VYKCrvLimits&) const HUX_TEZ_IMPOSSIBLE VYKCrvLimits Line::GetInternalLimits(int) {
  return VYKCrvLimits();
}
// Here both forms raise: the filling one reports impossible operation and the returning one not
// yet implemented. The same holds for the end limit.
void Line::GetStartLimit(VYKCrvParam&) const HUX_TEZ_IMPOSSIBLE VYKCrvParam Line::GetStartLimit() HUX_TEZ_NOT_YET
    void Line::GetEndLimit(VYKCrvParam&) const HUX_TEZ_IMPOSSIBLE VYKCrvParam Line::GetEndLimit() HUX_TEZ_NOT_YET
    void Line::GetEquation(int, const VYKMathFunction*&, const VYKMathFunction*&,
                           const VYKMathFunction*&) const HUX_TEZ_NOT_YET
    void Line::GetGlobalEquation(const VYKMathFunction*&, const VYKMathFunction*&,
                                 const VYKMathFunction*&) const HUX_TEZ_NOT_YET
    int Line::IsClosed() const HUX_TEZ_NOT_YET
    int Line::IsInvariant(const VYKMathTransformation&, VYKMathTransformation1D&) const HUX_TEZ_IMPOSSIBLE
    int Line::ComputeInvariant(VYKSoftwareConfiguration*, const VYKMathTransformation& move,
                               VYKMathTransformation1D& reparam) const {
  // The configuration is ignored and the call ends in the impossible-operation error of
  // IsInvariant.
  return IsInvariant(move, reparam);
}
int Line::IsConfused(const VYKMathTransformation&, const VYKCurve*, VYKMathTransformation1D&) const HUX_TEZ_IMPOSSIBLE
    int Line::ComputeConfusedCurves(VYKSoftwareConfiguration*, const VYKMathTransformation& move, const VYKCurve* other,
                                    VYKMathTransformation1D& reparam) const {
  return IsConfused(move, other, reparam);
}
void Line::GetInternalMaxBoundingBox(int, VYKMathBox&) const HUX_TEZ_IMPOSSIBLE
    VYKMathBox Line::GetInternalMaxBoundingBox(int) HUX_TEZ_NOT_YET
    void Line::GetInternalBoundingBox(int, VYKMathBox&) const HUX_TEZ_IMPOSSIBLE
    VYKMathBox Line::GetInternalBoundingBox(int) HUX_TEZ_NOT_YET const VYKMathCurve* Line::GetMathCurve() const
    HUX_TEZ_NOT_YET const VYKMathCurve* Line::CreateMathCurve(VYKSoftwareConfiguration*) {
  // Creates nothing: GetMathCurve raises not yet implemented before a curve could be returned.
  return GetMathCurve();
}
VYKBaseUnknown* Line::GetGeometricRep(const VYKCrvLimits&, short&) HUX_TEZ_NOT_YET
    int Line::GetParam(const VYKMathPoint&, VYKCrvParam&, const VYKCrvLimits&) const HUX_TEZ_NOT_YET
    int Line::GetParam(const VYKMathPoint&, VYKCrvParam&) const HUX_TEZ_NOT_YET
    int Line::ComputeParam(VYKSoftwareConfiguration*, const VYKMathPoint& point, VYKCrvParam& param,
                           const VYKCrvLimits& limits) const {
  // Ends in the not-yet-implemented error of GetParam, so param is never filled.
  return GetParam(point, param, limits);
}
int Line::ComputeParam(VYKSoftwareConfiguration*, const VYKMathPoint& point, VYKCrvParam& param) const {
  return GetParam(point, param);
}
// The setters further down refuse because origin and direction are derived from the pick and the
// grid at each call, which leaves nothing here to set.
int Line::IsContaining(const VYKCurve*) const HUX_TEZ_NOT_YET VYKBaseUnknown* Line::GetOwner() const HUX_TEZ_NOT_YET
    void Line::Set(const VYKMathPoint&, const VYKMathDirection&) HUX_TEZ_IMPOSSIBLE
    void Line::Set(const VYKMathPoint&, const VYKMathPoint&) HUX_TEZ_IMPOSSIBLE
    void Line::SetOrigin(const VYKMathPoint&) HUX_TEZ_IMPOSSIBLE
    void Line::SetDirection(const VYKMathDirection&) HUX_TEZ_IMPOSSIBLE
    void Line::Eval(const VYKCrvParam&, const VYKCrvEvalCommand&, VYKMathPoint&, VYKMathVector&, VYKMathVector&,
                    VYKMathVector&) const HUX_TEZ_IMPOSSIBLE
    void Line::Eval(const VYKCrvLimits&, int, const VYKCrvEvalCommand&, VYKCrvEvalResult&) const HUX_TEZ_IMPOSSIBLE
    void Line::Eval(const VYKCrvParam&, const VYKCrvEvalCommand&, VYKCrvEvalLocal&) const HUX_TEZ_IMPOSSIBLE
    void Line::Eval(const VYKCrvLimits&, int, VYKMathPoint*, VYKMathVector*, VYKMathVector*) const HUX_TEZ_IMPOSSIBLE
    void Line::SetLimits(const VYKCrvLimits&) HUX_TEZ_IMPOSSIBLE void Line::OpenEquation() HUX_TEZ_IMPOSSIBLE
    void Line::CloseEquation() HUX_TEZ_IMPOSSIBLE double Line::GetNaturalParamFromParam(const VYKCrvParam&) const {
  // The answer is 0.0 for every parameter, and the reverse conversion below leaves its argument
  // untouched, so the two cannot be used for a round trip.
  return 0.0;
}
void Line::GetParamFromNaturalParam(double, VYKCrvParam&) const {}
VYKCrvLimits Line::GetOriginalLimits() HUX_TEZ_IMPOSSIBLE
    void Line::CreateProjection(const VYKPlane*, VYKCurve*&, VYKCrvParam*, VYKCrvParam*) HUX_TEZ_IMPOSSIBLE
    void Line::ComputeProjection(VYKSoftwareConfiguration*, const VYKPlane* plane, VYKCurve*& projected,
                                 VYKCrvParam* from, VYKCrvParam* to) {
  // Both functions return void, so the call may stand in the return statement; it ends in the
  // impossible-operation error and leaves the pointers unset.
  return CreateProjection(plane, projected, from, to);
}
void Line::GetBox(const VYKCrvLimits&, VYKMathBox&) const HUX_TEZ_IMPOSSIBLE

    void Line::Lock() {}
// Locking and unlocking do nothing and keep no count, so the calls need not be paired.
void Line::Unlock() {}
int Line::HasMathCurve() const HUX_TEZ_IMPOSSIBLE int Line::ComputeMathCurve(VYKSoftwareConfiguration*) const {
  // Asking HasMathCurve raises impossible operation, so no yes or no comes back from either
  // function.
  return HasMathCurve();
}

// True for exactly these three codes and false for any other; unlike the base class version it
// never raises.
int Line::IsATypeOf(int typeCode) const { return typeCode == 1 || typeCode == 0x3000002 || typeCode == 0x3500003; }

// The alias comes from the shared grid helper under this key. SetAlias ignores its argument, so a
// caller cannot change it.
VYKUnicodeString Line::GetAlias() { return VYKTezGridAlias("HUXGridTranslate"); }
void Line::SetAlias(const VYKUnicodeString&) {}

HUX_TEZ_GRID_LINE_INTERFACES(HUX_TEZ_DEFINE_GRID_TIE)
