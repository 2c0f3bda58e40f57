#pragma once
// A point of the model space in single precision, as the viewer computes picks.
#include "VYKMathPoint.h"

class VYKMathPointf {
 public:
  VYKMathPointf() = default;
  VYKMathPointf(float x, float y, float z) : _x(x), _y(y), _z(z) {}
  float GetX() const { return _x; }
  float GetY() const { return _y; }
  float GetZ() const { return _z; }
  // The same point in double precision: each coordinate as the float holds it.
  void GetValue(VYKMathPoint& point) const { point.SetCoord(_x, _y, _z); }

 private:
  float _x = 0.0f, _y = 0.0f, _z = 0.0f;
};
