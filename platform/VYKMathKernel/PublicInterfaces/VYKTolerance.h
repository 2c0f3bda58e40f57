#pragma once
// The tolerances a model is built with: below the resolution two lengths (and so two points)
// are the same; below the angular resolution two directions are. The largest gap is the widest
// opening between two elements that a join of them still closes; the merge distance of an
// assemble is bounded by a tenth of it.
#include "VYKTypes.h"

class VYKExport VYKTolerance {
 public:
  // The largest gap of a model is this many times its resolution unless given.
  static constexpr double kGapsPerResolution = 100.0;

  explicit VYKTolerance(double resolution = 0.001, double angularResolution = 1.0e-6)
      : VYKTolerance(resolution, angularResolution, kGapsPerResolution * resolution) {}
  VYKTolerance(double resolution, double angularResolution, double largestGap)
      : _resolution(resolution), _angularResolution(angularResolution), _largestGap(largestGap) {}
  // A length, in model units (millimetres for a part).
  double GetResolution() const { return _resolution; }
  // An angle, in radians.
  double GetAngularResolution() const { return _angularResolution; }
  // A length, in model units: 0.1 for the default resolution, so that a tenth of it lies above
  // the resolution.
  double GetLargestGap() const { return _largestGap; }

 private:
  double _resolution;
  double _angularResolution;
  double _largestGap;
};

// The platform's default tolerance: resolution 0.001, angular resolution 1e-6 radian, largest
// gap 0.1. Lives for the process.
VYKExport const VYKTolerance& VYKGetDefaultTolerance();
