#pragma once
// A pair of parameters on a surface; for a plane, the lengths along its two directions.
class VYKSurParam {
 public:
  VYKSurParam() = default;
  VYKSurParam(double u, double v) : _u(u), _v(v) {}
  double GetU() const { return _u; }
  double GetV() const { return _v; }
  bool operator==(const VYKSurParam& o) const { return _u == o._u && _v == o._v; }

 private:
  double _u = 0.0, _v = 0.0;
};
