#pragma once
// Three doubles of the model space, (0, 0, 0) until set: what math points and vectors share.
#include <string>

#include "VYKTypes.h"

// The largest coordinate magnitude the math kernel builds geometry at: squared distances
// between points in reach stay finite (sqrt(DBL_MAX / 12) is about 3.9e153).
inline constexpr double VYKMathReach = 1.0e150;

class VYKExport VYKMathTriple {
 public:
  VYKMathTriple() = default;
  VYKMathTriple(double x, double y, double z) : _x(x), _y(y), _z(z) {}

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
  // True when every coordinate is a finite number.
  bool IsFinite() const;
  // True when every coordinate is finite and at most VYKMathReach in magnitude.
  bool IsInReach() const;

 protected:
  // The three doubles behind `coords`; a null pointer raises the platform's null-pointer error
  // naming `what` instead of being read.
  VYKMathTriple(const double* coords, const char* what);
  bool SameCoords(const VYKMathTriple& o) const { return _x == o._x && _y == o._y && _z == o._z; }

  double _x = 0.0, _y = 0.0, _z = 0.0;
};

// Refuses coordinates the kernel cannot measure with: a VYKMathError "NotFinite" or
// "OutOfReach" naming `what` and the coordinates, raised from the given source line.
VYKExport void VYKMathRequireInReach(const VYKMathTriple& coordinates, const std::string& what, const char* file,
                                     int line);
