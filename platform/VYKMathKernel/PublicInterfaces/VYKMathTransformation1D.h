#pragma once
// A transformation of the real line, t -> a t + b: how a parameter changes when a curve does.
class VYKMathTransformation1D {
 public:
  VYKMathTransformation1D() = default;
  VYKMathTransformation1D(double scale, double offset) : _scale(scale), _offset(offset) {}
  double Apply(double t) const { return _scale * t + _offset; }
  bool operator==(const VYKMathTransformation1D& o) const { return _scale == o._scale && _offset == o._offset; }

 private:
  double _scale = 1.0, _offset = 0.0;
};
