#pragma once
// A point of the model space: three doubles, (0, 0, 0) until set.
#include "VYKMathVector.h"

class VYKExport VYKMathPoint {
 public:
  VYKMathPoint() = default;
  VYKMathPoint(double x, double y, double z) : _x(x), _y(y), _z(z) {}
  // The three doubles behind `coords`; a null pointer raises the platform's null-pointer error.
  explicit VYKMathPoint(const double* coords);

  void GetCoord(double& x, double& y, double& z) const {
    x = _x;
    y = _y;
    z = _z;
  }
  // Writes the three coordinates; a null pointer raises the platform's null-pointer error.
  void GetCoord(double* coords) const;
  void SetCoord(double x, double y, double z) {
    _x = x;
    _y = y;
    _z = z;
  }
  double GetX() const { return _x; }
  double GetY() const { return _y; }
  double GetZ() const { return _z; }

  double SquareDistanceTo(const VYKMathPoint& other) const { return (other - *this).SquareNorm(); }
  double DistanceTo(const VYKMathPoint& other) const;
  bool IsFinite() const;

  // The vector from `from` to this point.
  VYKMathVector operator-(const VYKMathPoint& from) const { return {_x - from._x, _y - from._y, _z - from._z}; }
  VYKMathPoint operator+(const VYKMathVector& v) const { return {_x + v.GetX(), _y + v.GetY(), _z + v.GetZ()}; }
  VYKMathPoint operator-(const VYKMathVector& v) const { return {_x - v.GetX(), _y - v.GetY(), _z - v.GetZ()}; }
  // Exact comparison of the coordinates.
  bool operator==(const VYKMathPoint& o) const { return _x == o._x && _y == o._y && _z == o._z; }

 private:
  double _x = 0.0, _y = 0.0, _z = 0.0;
};
