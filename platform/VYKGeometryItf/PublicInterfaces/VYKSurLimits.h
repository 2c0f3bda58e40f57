#pragma once
// The limits of a surface: the box of parameters [lowU, highU] x [lowV, highV]. For a plane the
// parameters are the lengths along its two directions from its origin.
class VYKSurLimits {
 public:
  // Empty limits: [0, 0] x [0, 0].
  VYKSurLimits() = default;
  VYKSurLimits(double lowU, double lowV, double highU, double highV)
      : _lowU(lowU), _lowV(lowV), _highU(highU), _highV(highV) {}
  void GetLow(double& u, double& v) const {
    u = _lowU;
    v = _lowV;
  }
  void GetHigh(double& u, double& v) const {
    u = _highU;
    v = _highV;
  }
  void SetLow(double u, double v) {
    _lowU = u;
    _lowV = v;
  }
  void SetHigh(double u, double v) {
    _highU = u;
    _highV = v;
  }
  bool operator==(const VYKSurLimits& o) const {
    return _lowU == o._lowU && _lowV == o._lowV && _highU == o._highU && _highV == o._highV;
  }

 private:
  double _lowU = 0.0, _lowV = 0.0, _highU = 0.0, _highV = 0.0;
};
