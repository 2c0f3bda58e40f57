// Math points, vectors and planes, the default tolerance and the math kernel's error kind.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "VYKMathError.h"
#include "VYKMathPlane.h"
#include "VYKMathPoint.h"
#include "VYKMathVector.h"
#include "VYKMetaClass.h"
#include "VYKTolerance.h"

VYKImplementClass(VYKMathError, 1, VYKError, "VYKNull", "VYKMathKernel")

VYKMathError::VYKMathError(const char* key, const std::string& text) : VYKError(key, "VYKMathKernel") {
  SetMessageText(text);
}

void VYKMathRaise(const char* key, const std::string& text, const char* file, int line) {
  VYKError::Throw(new VYKMathError(key, text), file, line);
}

void VYKMathRaiseNull(const std::string& what, const char* file, int line) {
  auto* error = new VYKNullVarError;
  error->SetMessageText(what + " is null");
  VYKError::Throw(error, file, line);
}

const VYKTolerance& VYKGetDefaultTolerance() {
  static const VYKTolerance tolerance;
  return tolerance;
}

// --- Vectors and points --------------------------------------------------------------------

VYKMathTriple::VYKMathTriple(const double* coords, const char* what) {
  if (!coords) VYKMathRaiseNull(what, __FILE__, __LINE__);
  SetCoord(coords[0], coords[1], coords[2]);
}

void VYKMathTriple::GetCoord(double* coords) const {
  if (!coords) VYKMathRaiseNull("the output of math coordinates", __FILE__, __LINE__);
  GetCoord(coords[0], coords[1], coords[2]);
}

bool VYKMathTriple::IsFinite() const { return std::isfinite(_x) && std::isfinite(_y) && std::isfinite(_z); }

namespace {
// The largest of the three magnitudes; only for finite coordinates (fmax would skip a NaN).
double LargestMagnitude(double x, double y, double z) {
  return std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
}
// A plain sum of squares that neither overflowed nor lost its digits to underflow.
bool InRange(double squares) { return squares >= DBL_MIN && squares <= DBL_MAX; }
}  // namespace

// Where the plain sum of squares overflows or underflows, the length is taken on the vector
// scaled by its largest component: (1e300, 0, 0) has length 1e300, (0, 1e-170, 0) 1e-170.
double VYKMathVector::Norm() const {
  const double squares = SquareNorm();
  if (InRange(squares) || !IsFinite()) return std::sqrt(squares);
  const double m = LargestMagnitude(_x, _y, _z);
  if (m == 0.0) return 0.0;
  const double x = _x / m, y = _y / m, z = _z / m;
  return m * std::sqrt(x * x + y * y + z * z);
}

// Only an exact zero has no direction; a tiny or a huge vector is scaled down to its largest
// component first, so that neither the squares nor the quotient overflow.
void VYKMathVector::OrthoComponents(const VYKMathVector& direction, VYKMathVector& parallel,
                                    VYKMathVector& orthogonal) const {
  VYKMathVector unit = direction;
  if (FAILED(unit.Normalize())) VYKMathRaise("NoDirection", "a zero direction splits no vector", __FILE__, __LINE__);
  const VYKMathVector along = unit * DotProduct(unit);
  parallel = along;
  orthogonal = *this - along;
}

HRESULT VYKMathVector::Normalize() {
  if (!IsFinite()) return E_FAIL;
  if (_x == 0.0 && _y == 0.0 && _z == 0.0) return E_FAIL;
  const double squares = SquareNorm();
  if (InRange(squares)) {
    const double norm = std::sqrt(squares);
    SetCoord(_x / norm, _y / norm, _z / norm);
    return S_OK;
  }
  const double m = LargestMagnitude(_x, _y, _z);
  const double x = _x / m, y = _y / m, z = _z / m;
  const double norm = std::sqrt(x * x + y * y + z * z);
  SetCoord(x / norm, y / norm, z / norm);
  return S_OK;
}

bool VYKMathTriple::IsInReach() const { return IsFinite() && LargestMagnitude(_x, _y, _z) <= VYKMathReach; }

void VYKMathRequireInReach(const VYKMathTriple& coordinates, const std::string& what, const char* file, int line) {
  double x = 0.0, y = 0.0, z = 0.0;
  coordinates.GetCoord(x, y, z);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " (%g, %g, %g)", x, y, z);
  const std::string text = what + buffer;
  if (!coordinates.IsFinite()) VYKMathRaise("NotFinite", text + " is not finite", file, line);
  if (!coordinates.IsInReach())
    VYKMathRaise("OutOfReach",
                 text + " lies out of the math kernel's reach (coordinates up to 1e150): distances from it overflow",
                 file, line);
}

double VYKMathPoint::DistanceTo(const VYKMathPoint& other) const { return (other - *this).Norm(); }

// --- Planes --------------------------------------------------------------------------------

bool VYKMathPlane::Orthonormalize(const VYKMathVector& first, const VYKMathVector& second, VYKMathVector& u,
                                  VYKMathVector& v) {
  VYKMathVector a = first, b = second;
  if (FAILED(a.Normalize()) || FAILED(b.Normalize())) return false;
  // The sine of the angle between the two: below the angular resolution they are parallel.
  const double sine = a.CrossProduct(b).Norm();
  if (!(sine > VYKGetDefaultTolerance().GetAngularResolution())) return false;
  VYKMathVector square = b - a * a.DotProduct(b);
  if (FAILED(square.Normalize())) return false;
  u = a;
  v = square;
  return true;
}

VYKMathPlane::VYKMathPlane(const VYKMathPoint& origin, const VYKMathVector& first, const VYKMathVector& second)
    : _origin(origin) {
  if (!Orthonormalize(first, second, _first, _second))
    VYKMathRaise("DegeneratePlane", "the two directions of a math plane span no plane", __FILE__, __LINE__);
}

HRESULT VYKMathPlane::SetDirections(const VYKMathVector& first, const VYKMathVector& second) {
  VYKMathVector u, v;
  if (!Orthonormalize(first, second, u, v)) return E_FAIL;
  _first = u;
  _second = v;
  return S_OK;
}

void VYKMathPlane::GetParams(const VYKMathPoint& point, double& u, double& v) const {
  const VYKMathVector d = point - _origin;
  u = d.DotProduct(_first);
  v = d.DotProduct(_second);
}

VYKMathPoint VYKMathPlane::Projection(const VYKMathPoint& point) const {
  double u = 0.0, v = 0.0;
  GetParams(point, u, v);
  return EvalPoint(u, v);
}

double VYKMathPlane::DistanceTo(const VYKMathPoint& point) const {
  return std::fabs((point - _origin).DotProduct(GetNormal()));
}
