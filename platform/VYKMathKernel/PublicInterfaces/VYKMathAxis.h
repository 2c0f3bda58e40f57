#pragma once
// A math axis system: an origin and three directions; by default the absolute one.
#include "VYKMathPoint.h"
#include "VYKMathVector.h"

class VYKExport VYKMathAxis {
 public:
  VYKMathAxis() : _origin(0.0, 0.0, 0.0), _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0), _third(0.0, 0.0, 1.0) {}
  const VYKMathPoint& GetOrigin() const { return _origin; }
  const VYKMathVector& GetFirstDirection() const { return _first; }
  const VYKMathVector& GetSecondDirection() const { return _second; }
  const VYKMathVector& GetThirdDirection() const { return _third; }

 private:
  VYKMathPoint _origin;
  VYKMathVector _first, _second, _third;
};
