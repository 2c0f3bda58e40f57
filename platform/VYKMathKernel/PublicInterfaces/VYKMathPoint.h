#pragma once
// A point of the model space: three doubles, (0, 0, 0) until set.
#include "VYKMathTriple.h"
#include "VYKMathVector.h"

class VYKExport VYKMathPoint : public VYKMathTriple {
 public:
  using VYKMathTriple::VYKMathTriple;
  // The three doubles behind `coords`; a null pointer raises the platform's null-pointer error.
  explicit VYKMathPoint(const double* coords) : VYKMathTriple(coords, "the coordinates of a math point") {}

  double SquareDistanceTo(const VYKMathPoint& other) const { return (other - *this).SquareNorm(); }
  double DistanceTo(const VYKMathPoint& other) const;

  // The vector from `from` to this point.
  VYKMathVector operator-(const VYKMathPoint& from) const { return {_x - from._x, _y - from._y, _z - from._z}; }
  VYKMathPoint operator+(const VYKMathVector& v) const { return {_x + v.GetX(), _y + v.GetY(), _z + v.GetZ()}; }
  VYKMathPoint operator-(const VYKMathVector& v) const { return {_x - v.GetX(), _y - v.GetY(), _z - v.GetZ()}; }
  // Exact comparison of the coordinates.
  bool operator==(const VYKMathPoint& o) const { return SameCoords(o); }
};
