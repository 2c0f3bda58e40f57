#pragma once
// The small values the geometric-object operations of VYKGeometry take.
#include <string>

#include "VYKMathPoint.h"
#include "VYKMathVector.h"

// What an attribute of a geometric object is found by.
class VYKGeoAttributeId {
 public:
  VYKGeoAttributeId() = default;
  explicit VYKGeoAttributeId(std::string name) : _name(std::move(name)) {}
  const std::string& GetName() const { return _name; }

 private:
  std::string _name;
};

// An attribute hung on a geometric object; the object does not own it.
class VYKGeoAttribute {
 public:
  virtual ~VYKGeoAttribute() = default;
};

// A question handed down a geometric object and what it is built of.
class VYKGeoQuery {
 public:
  virtual ~VYKGeoQuery() = default;
};

// The equation of one coordinate of a curve or surface.
class VYKMathFunction {
 public:
  virtual ~VYKMathFunction() = default;
};

// The mathematical curve behind a curve of the modeler.
class VYKMathCurve {
 public:
  virtual ~VYKMathCurve() = default;
};

// The knots of a curve or of one direction of a surface.
class VYKKnotVector {
 public:
  virtual ~VYKKnotVector() = default;
};

// What a curve evaluation computes (point, first, second, third derivative: bits 0 to 3), and
// what it gives back for one parameter or for several.
struct VYKCrvEvalCommand {
  int what = 1;
};
struct VYKCrvEvalLocal {
  VYKMathPoint point;
  VYKMathVector first, second, third;
};
struct VYKCrvEvalResult {
  int count = 0;
};
