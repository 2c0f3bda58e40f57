/*
 * Answers geometry questions about one plane of a cartesian grid that was picked on screen or in
 * the tree. Its position is the picked point held by the base class, and its directions are read
 * afresh from the master grid on each call, so a change to the grid shows at the next question.
 * ReadFrame feeds the two GetAxis overloads that fill their arguments and GetNormal, and the
 * plane's own orientation then selects which grid direction lies in the plane. The parametric
 * surface operations that follow are refused by raising an error.
 */
#include "VYKTezRepBRepGridPlaneImpl.h"

#include <cmath>

#include "TIE_VYKIRepBRepWYDGridPlane.h"
#include "TIE_VYKPlane.h"
#include "VYKIHUXCartesianGrid.h"
#include "VYKTezGridTies.h"
#include "VYKTezLibrary.h"
#include "VYKTezRaise.h"

// The base named here is the one the constructor initialises, so the run-time type chain and the
// C++ inheritance agree.
VYKImplementClass(VYKTezRepBRepGridPlaneImpl, 1, VYKTezRepBRepAccessImpl, "VYKNull", VYKTezLibraryName)

// The refusals of this class: the trace hook, then the error, with this file and line.
#define HUX_TEZ_IMPOSSIBLE \
  { VYKTezRaise<VYKMfErrImpossibleOperation>(__LINE__, __FILE__); }

using Plane = VYKTezRepBRepGridPlaneImpl;

namespace {

// The grid's two directions and their cross product; false when the master is gone or is no
// cartesian grid. What the grid leaves unwritten keeps its starting value (1, 0, 0).
struct GridFrame {
  // Both directions start equal, so a grid that writes neither gives a zero cross product. GetAxis
  // has a branch for that case.
  VYKMathVector d1{1.0, 0.0, 0.0}, d2{1.0, 0.0, 0.0}, n;
};
// On false the frame holds only its starting values, so callers must return before using it. The
// plane is taken as non-const, which is why the const methods below cast themselves first.
bool ReadFrame(Plane& plane, GridFrame& frame) {
  VYKIHUXCartesianGrid_var grid(plane.GetMasterFeature());
  if (!grid) return false;
  // The grid hands out its origin along with the directions. It is dropped here, because the plane
  // passes through the picked point and not through the grid's origin.
  VYKMathPoint origin(0.0, 0.0, 0.0);
  grid->GetAxis(origin, frame.d1, frame.d2);
  // The order matters: swapping the operands reverses n. With d1 = (1, 0, 0) and d2 = (0, 1, 0), n
  // is (0, 0, 1). Its length is 1 only for perpendicular unit directions; unit directions 30
  // degrees apart give 0.5.
  frame.n = frame.d1.CrossProduct(frame.d2);
  return true;
}

}  // namespace

// The master, the picked point and the element type all go to the base; no grid data is stored at
// construction.
Plane::VYKTezRepBRepGridPlaneImpl(const VYKBaseUnknown_var& master, VYKMathPoint& pickedPoint,
                                  VYKMfRepBRepAccessElementType elementType)
    : VYKTezRepBRepAccessImpl(master, pickedPoint, elementType) {}
Plane::~VYKTezRepBRepGridPlaneImpl() = default;
// Creation without arguments yields null. A usable plane comes from the constructor, which is
// given the master and the picked point.
VYKBaseUnknown* Plane::CreateItself() { return nullptr; }

int Plane::GetDimension() const { return 2; }

// When the grid cannot be read, the caller gets the default-constructed plane, with nothing to
// tell it apart from a real answer.
VYKMathPlane Plane::GetAxis() {
  VYKMathPlane plane;
  GetAxis(plane);
  return plane;
}

// Without a readable grid all three arguments keep the caller's values, and no error is reported.
// With a grid but an orientation that is neither of the two tested, origin and second are written
// while first stays as it came in.
void Plane::GetAxis(VYKMathPoint& origin, VYKMathDirection& first, VYKMathDirection& second) const {
  Plane& self = const_cast<Plane&>(*this);
  GridFrame frame;
  if (!ReadFrame(self, frame)) return;
  origin = self.GetMathPickedPoint();
  // The plane is spanned by one grid direction and the grid's normal. For a grid along x and y,
  // the first-direction plane holds x and z, and the second-direction plane holds y and z.
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneFirstDirection) first = frame.d1;
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneSecondDirection) first = frame.d2;
  // Exact tests, as the grid's normal comes.
  const double square = frame.n.SquareNorm();
  // A unit normal is passed on unchanged, and a zero one gets a fixed direction so that the last
  // branch never divides by zero. A square that misses 1 by rounding merely goes through the
  // division.
  if (square == 1.0)
    second = frame.n;
  else if (square == 0.0)
    second = VYKMathDirection(1.0, 0.0, 0.0);
  else {
    // For d1 = (2, 0, 0) and d2 = (0, 1, 0), n is (0, 0, 2), its square 4 and its norm 2, so
    // second becomes (0, 0, 1).
    const double norm = std::sqrt(square);
    second = VYKMathDirection(frame.n.GetX() / norm, frame.n.GetY() / norm, frame.n.GetZ() / norm);
  }
}

// Unlike the overload above, this one hands over the grid's normal at its raw length and leaves
// any scaling to the plane.
void Plane::GetAxis(VYKMathPlane& plane) const {
  Plane& self = const_cast<Plane&>(*this);
  GridFrame frame;
  if (!ReadFrame(self, frame)) return;
  // The origin is set before the directions, so it moves even when the directions are then
  // refused.
  plane.SetOrigin(self.GetMathPickedPoint());
  // The zero start covers an orientation that matches neither test: a zero vector spans no plane
  // with the normal.
  VYKMathVector u(0.0, 0.0, 0.0);
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneFirstDirection) u = frame.d1;
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneSecondDirection) u = frame.d2;
  // The plane's answer is not looked at: directions that span no plane leave it as it was.
  plane.SetDirections(u, frame.n);
}

// The normal is the grid direction that GetAxis does not use, hence the swapped assignments: the
// first-direction plane answers d2. It keeps the length the grid gave it, and for an unknown
// orientation only origin is written.
void Plane::GetNormal(VYKMathPoint& origin, VYKMathVector& normal) const {
  Plane& self = const_cast<Plane&>(*this);
  GridFrame frame;
  if (!ReadFrame(self, frame)) return;
  origin = self.GetMathPickedPoint();
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneFirstDirection) normal = frame.d2;
  if (self.GetWYDRepOrientation() == VYKMfGridPlaneSecondDirection) normal = frame.d1;
}

// The macro brings its own braces, so each signature followed by it is a complete definition. The
// bodies that should give a value have no return statement and rely on the raise not coming back.
// The line reported is that of the macro's use, so reflowing this block changes the reported
// numbers.
void Plane::SetAxis(const VYKMathPlane&) HUX_TEZ_IMPOSSIBLE void Plane::GetBox(const VYKSurLimits&, VYKMathBox&) const
    HUX_TEZ_IMPOSSIBLE VYKMathPoint Plane::EvalPoint(const VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalPoint(const VYKSurParam&, VYKMathPoint&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalFirstDeriv(const VYKSurParam&, VYKMathVector&, VYKMathVector&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalSecondDeriv(const VYKSurParam&, VYKMathVector&, VYKMathVector&,
                                VYKMathVector&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalThirdDeriv(const VYKSurParam&, VYKMathVector*) const HUX_TEZ_IMPOSSIBLE
    VYKMathVector Plane::EvalNormal(const VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalNormal(const VYKSurParam&, VYKMathVector&) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalMultiple(const VYKSurParam*, int, VYKMathPoint*) const HUX_TEZ_IMPOSSIBLE
    void Plane::EvalLocal(const VYKSurParam&, int, VYKMathPoint&, VYKMathVector*) const
    HUX_TEZ_IMPOSSIBLE VYKCurve* Plane::ExtractIsoParametricCurve(int, const VYKSurParam&)
        HUX_TEZ_IMPOSSIBLE VYKCurve* Plane::ComputeIsoParametricCurve(VYKSoftwareConfiguration*, int direction,
                                                                      const VYKSurParam& at) {
  // The configuration is dropped and the call ends in the partner's raise, so the error carries
  // the partner's line. The other pairs below work the same way.
  return ExtractIsoParametricCurve(direction, at);
}
int Plane::IsClosedU() const HUX_TEZ_IMPOSSIBLE int Plane::IsClosedV() const HUX_TEZ_IMPOSSIBLE
    int Plane::IsInvariant(const VYKMathTransformation&, VYKMathTransformation1D&,
                           VYKMathTransformation1D&) const HUX_TEZ_IMPOSSIBLE
    int Plane::ComputeInvariant(VYKSoftwareConfiguration*, const VYKMathTransformation& move,
                                VYKMathTransformation1D& uMap, VYKMathTransformation1D& vMap) const {
  return IsInvariant(move, uMap, vMap);
}
int Plane::IsConfused(const VYKMathTransformation&, const VYKSurface*, VYKMathTransformation1D&,
                      VYKMathTransformation1D&) const HUX_TEZ_IMPOSSIBLE
    int Plane::ComputeConfusedSurfaces(VYKSoftwareConfiguration*, const VYKMathTransformation& move,
                                       const VYKSurface* other, VYKMathTransformation1D& uMap,
                                       VYKMathTransformation1D& vMap) const {
  return IsConfused(move, other, uMap, vMap);
}
const VYKKnotVector* Plane::GetKnotVectorU() const HUX_TEZ_IMPOSSIBLE const VYKKnotVector* Plane::GetKnotVectorV() const
    HUX_TEZ_IMPOSSIBLE VYKSurParam Plane::CreateParam(double, double, int, int)
        HUX_TEZ_IMPOSSIBLE VYKSurParam Plane::CreateParam(double, double) HUX_TEZ_IMPOSSIBLE
    void Plane::CreateParam(double, double, int, int, VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    void Plane::CreateParam(double, double,
                            VYKSurParam&) const HUX_TEZ_IMPOSSIBLE VYKSurParam Plane::GetStartLimit() HUX_TEZ_IMPOSSIBLE
    void Plane::GetStartLimit(VYKSurParam&) const HUX_TEZ_IMPOSSIBLE VYKSurParam Plane::GetEndLimit() HUX_TEZ_IMPOSSIBLE
    void Plane::GetEndLimit(VYKSurParam&) const HUX_TEZ_IMPOSSIBLE VYKSurLimits Plane::GetLimits() HUX_TEZ_IMPOSSIBLE
    void Plane::GetLimits(VYKSurLimits&) const HUX_TEZ_IMPOSSIBLE VYKSurLimits Plane::GetMaxLimits() HUX_TEZ_IMPOSSIBLE
    void Plane::GetMaxLimits(VYKSurLimits&) const HUX_TEZ_IMPOSSIBLE VYKSurLimits Plane::GetInternalLimits(int, int)
        HUX_TEZ_IMPOSSIBLE void Plane::GetInternalLimits(int, int, VYKSurLimits&) const HUX_TEZ_IMPOSSIBLE
    VYKSurLimits Plane::GetInternalMaxLimits(int, int) HUX_TEZ_IMPOSSIBLE
    void Plane::GetInternalMaxLimits(int, int, VYKSurLimits&) const HUX_TEZ_IMPOSSIBLE
    void Plane::SetLimits(const VYKSurLimits&) HUX_TEZ_IMPOSSIBLE void Plane::Lock() HUX_TEZ_IMPOSSIBLE
    void Plane::Unlock() HUX_TEZ_IMPOSSIBLE
    void Plane::GetEquation(int, const VYKMathFunction*&, const VYKMathFunction*&,
                            const VYKMathFunction*&) const HUX_TEZ_IMPOSSIBLE
    void Plane::GetGlobalEquation(const VYKMathFunction*&, const VYKMathFunction*&, const VYKMathFunction*&) const
    HUX_TEZ_IMPOSSIBLE const VYKMathCurve* Plane::GetMathCurve() const HUX_TEZ_IMPOSSIBLE const
    VYKMathCurve* Plane::CreateMathCurve(VYKSoftwareConfiguration*) {
  return GetMathCurve();
}
// Even this yes-or-no question raises instead of answering 0, so a caller cannot use it to probe
// before asking for the curve.
int Plane::HasMathCurve() const HUX_TEZ_IMPOSSIBLE int Plane::ComputeMathCurve(VYKSoftwareConfiguration*) const {
  return HasMathCurve();
}
VYKMathBox Plane::GetInternalBoundingBox(int, int) HUX_TEZ_IMPOSSIBLE
    void Plane::GetInternalBoundingBox(int, int, VYKMathBox&) const HUX_TEZ_IMPOSSIBLE
    VYKMathBox Plane::GetInternalMaxBoundingBox(int, int) HUX_TEZ_IMPOSSIBLE
    void Plane::GetInternalMaxBoundingBox(int, int, VYKMathBox&) const HUX_TEZ_IMPOSSIBLE
    int Plane::GetParam(const VYKMathPoint&, VYKSurParam&, const VYKSurLimits&) const HUX_TEZ_IMPOSSIBLE
    int Plane::GetParam(const VYKMathPoint&, VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    int Plane::ComputeParam(VYKSoftwareConfiguration*, const VYKMathPoint& point, VYKSurParam& param,
                            const VYKSurLimits& limits) const {
  // The form with limits is the one called, so the caller's limits are passed along.
  return GetParam(point, param, limits);
}
int Plane::GetParamOnIsopar(const VYKMathPoint&, int, VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    int Plane::ComputeParamOnIsopar(VYKSoftwareConfiguration*, const VYKMathPoint& point, int direction,
                                    VYKSurParam& param) const {
  return GetParamOnIsopar(point, direction, param);
}
int Plane::Compare(const VYKSurParam&, const VYKSurParam&) const HUX_TEZ_IMPOSSIBLE
    int Plane::CompareParameters(VYKSoftwareConfiguration*, const VYKSurParam& first, const VYKSurParam& second) const {
  return Compare(first, second);
}
int Plane::IsLinear(int) const HUX_TEZ_IMPOSSIBLE
    int Plane::FindLinear(VYKSoftwareConfiguration*, int direction) const {
  return IsLinear(direction);
}
int Plane::IsCircular(int) const HUX_TEZ_IMPOSSIBLE
    int Plane::FindCircular(VYKSoftwareConfiguration*, int direction) const {
  return IsCircular(direction);
}
VYKBaseUnknown* Plane::GetGeometricRep(const VYKSurLimits&,
                                       short&) HUX_TEZ_IMPOSSIBLE const VYKMathFunction* Plane::GetMappingU() const
    HUX_TEZ_IMPOSSIBLE const VYKMathFunction* Plane::GetMappingV() const HUX_TEZ_IMPOSSIBLE
    void Plane::SetOrientation(short) HUX_TEZ_IMPOSSIBLE VYKSurParam Plane::GetParamReference() const
    HUX_TEZ_IMPOSSIBLE std::vector<long> Plane::GetNumberOfComponent() const HUX_TEZ_IMPOSSIBLE
    void Plane::GetNumberOfComponent(int&, int&) const HUX_TEZ_IMPOSSIBLE VYKSurface* Plane::CreateOffset(double)
        HUX_TEZ_IMPOSSIBLE const VYKMathFunction* Plane::GetImplicitEquation() const HUX_TEZ_IMPOSSIBLE
    int Plane::HasImplicitEquation() const HUX_TEZ_IMPOSSIBLE
    void Plane::GetDirBox(const VYKSurLimits&, const VYKMathDirection&, double&, double&) const HUX_TEZ_IMPOSSIBLE
    void Plane::GetInternalDirBox(int, int, const VYKMathDirection&, double&, double&) const HUX_TEZ_IMPOSSIBLE
    void Plane::Eval(const VYKSurParam&, int, VYKMathPoint&, VYKMathVector*) const HUX_TEZ_IMPOSSIBLE
    void Plane::OpenEquation() HUX_TEZ_IMPOSSIBLE void Plane::CloseEquation() HUX_TEZ_IMPOSSIBLE

    int Plane::IsATypeOf(int typeCode) const {
  // The codes are compared whole, not as bit masks, and any other code gives 0. Code 1 is also
  // accepted by the grid point; the other two are accepted only here.
  return typeCode == 1 || typeCode == 0x6000002 || typeCode == 0x6090004;
}

VYKUnicodeString Plane::GetAlias() { return VYKTezGridAlias("HUXGridPlane"); }
// A new alias is ignored without an error, so GetAlias keeps building its answer from the fixed
// key.
void Plane::SetAlias(const VYKUnicodeString&) {}

// The interface list is one macro and the tie definition another, so an interface added to the
// list gets its tie here without further code.
HUX_TEZ_GRID_PLANE_INTERFACES(HUX_TEZ_DEFINE_GRID_TIE)
