#pragma once
// A plane of the model space: an origin and two directions. The plane keeps its directions
// orthonormal: the first is scaled to length 1, the second is made square to it (the part of it
// along the first is dropped) and scaled to length 1, so the normal is first x second. A plane
// is never degenerate: directions that span no plane are refused.
#include "VYKMathPoint.h"
#include "VYKMathVector.h"

class VYKExport VYKMathPlane {
 public:
  // The plane through (0, 0, 0) spanned by (1, 0, 0) and (0, 1, 0).
  VYKMathPlane() = default;
  // Raises a VYKMathError "DegeneratePlane" when a direction is zero or not finite, or when the
  // two are parallel (the angle between them below the default tolerance's angular resolution).
  VYKMathPlane(const VYKMathPoint& origin, const VYKMathVector& first, const VYKMathVector& second);

  const VYKMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(VYKMathPoint& origin) const { origin = _origin; }
  const VYKMathVector& GetFirstDirection() const { return _first; }
  const VYKMathVector& GetSecondDirection() const { return _second; }
  void GetDirections(VYKMathVector& first, VYKMathVector& second) const {
    first = _first;
    second = _second;
  }
  // Unit normal: first x second.
  VYKMathVector GetNormal() const { return _first.CrossProduct(_second); }

  void SetOrigin(const VYKMathPoint& origin) { _origin = origin; }
  // As the constructor, but directions that span no plane give E_FAIL and leave the plane as it
  // was.
  HRESULT SetDirections(const VYKMathVector& first, const VYKMathVector& second);

  // The point origin + u first + v second.
  VYKMathPoint EvalPoint(double u, double v) const { return _origin + _first * u + _second * v; }
  // The parameters of the projection of `point` on the plane.
  void GetParams(const VYKMathPoint& point, double& u, double& v) const;
  VYKMathPoint Projection(const VYKMathPoint& point) const;
  // Distance from the point to the plane (not signed).
  double DistanceTo(const VYKMathPoint& point) const;

 private:
  // Orthonormal directions of (first, second), or false when they span no plane.
  static bool Orthonormalize(const VYKMathVector& first, const VYKMathVector& second, VYKMathVector& u,
                             VYKMathVector& v);
  VYKMathPoint _origin;
  VYKMathVector _first{1.0, 0.0, 0.0};
  VYKMathVector _second{0.0, 1.0, 0.0};
};
