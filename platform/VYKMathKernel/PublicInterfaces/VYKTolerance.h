#pragma once
// The tolerances a model is built with: below the resolution two lengths (and so two points)
// are the same; below the angular resolution two directions are.
#include "VYKTypes.h"

class VYKExport VYKTolerance {
 public:
  explicit VYKTolerance(double resolution = 0.001, double angularResolution = 1.0e-6)
      : _resolution(resolution), _angularResolution(angularResolution) {}
  // A length, in model units (millimetres for a part).
  double GetResolution() const { return _resolution; }
  // An angle, in radians.
  double GetAngularResolution() const { return _angularResolution; }

 private:
  double _resolution;
  double _angularResolution;
};

// The platform's default tolerance: resolution 0.001, angular resolution 1e-6 radian. Lives for
// the process.
VYKExport const VYKTolerance& VYKGetDefaultTolerance();
