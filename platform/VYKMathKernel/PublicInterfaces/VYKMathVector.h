#pragma once
// A vector of the model space: three doubles, (0, 0, 0) until set.
#include "VYKMathTriple.h"

class VYKExport VYKMathVector : public VYKMathTriple {
 public:
  using VYKMathTriple::VYKMathTriple;
  // The three doubles behind `coords`; a null pointer raises the platform's null-pointer error.
  explicit VYKMathVector(const double* coords) : VYKMathTriple(coords, "the coordinates of a math vector") {}

  double SquareNorm() const { return _x * _x + _y * _y + _z * _z; }
  // Computed on the vector scaled by its largest component where the plain sum of squares
  // would overflow or underflow.
  double Norm() const;
  // Scales the vector to length 1, whatever its magnitude. An exact zero vector, or one that is
  // not finite, has no direction: E_FAIL, and the vector is left as it was.
  HRESULT Normalize();

  // Splits this vector against `direction`: `parallel` is its component along the direction,
  // `orthogonal` the rest. A direction that is an exact zero or not finite has none: the math
  // error "NoDirection" is raised and both outputs are left as they were.
  void OrthoComponents(const VYKMathVector& direction, VYKMathVector& parallel, VYKMathVector& orthogonal) const;

  double DotProduct(const VYKMathVector& other) const { return _x * other._x + _y * other._y + _z * other._z; }
  VYKMathVector CrossProduct(const VYKMathVector& other) const {
    return {_y * other._z - _z * other._y, _z * other._x - _x * other._z, _x * other._y - _y * other._x};
  }

  VYKMathVector operator+(const VYKMathVector& o) const { return {_x + o._x, _y + o._y, _z + o._z}; }
  VYKMathVector operator-(const VYKMathVector& o) const { return {_x - o._x, _y - o._y, _z - o._z}; }
  VYKMathVector operator-() const { return {-_x, -_y, -_z}; }
  VYKMathVector operator*(double s) const { return {_x * s, _y * s, _z * s}; }
  // Exact comparison of the coordinates.
  bool operator==(const VYKMathVector& o) const { return SameCoords(o); }
};

inline VYKMathVector operator*(double s, const VYKMathVector& v) { return v * s; }
