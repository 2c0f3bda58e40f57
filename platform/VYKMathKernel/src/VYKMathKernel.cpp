// Math points, vectors and planes, the default tolerance and the math kernel's error kind.
#include <cmath>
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

double VYKMathVector::Norm() const { return std::sqrt(SquareNorm()); }

HRESULT VYKMathVector::Normalize() {
  const double norm = Norm();
  // Written so that NaN fails too.
  if (!(norm > 0.0) || !std::isfinite(norm)) return E_FAIL;
  SetCoord(_x / norm, _y / norm, _z / norm);
  return S_OK;
}

double VYKMathPoint::DistanceTo(const VYKMathPoint& other) const { return std::sqrt(SquareDistanceTo(other)); }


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
