#pragma once
// The limits of a curve: the part of it between two parameters, low to high. For a line the
// parameter is the length along its direction from its origin.
class VYKCrvLimits {
 public:
  // Empty limits: [0, 0].
  VYKCrvLimits() = default;
  VYKCrvLimits(double low, double high) : _low(low), _high(high) {}
  double GetLow() const { return _low; }
  double GetHigh() const { return _high; }
  void SetLow(double low) { _low = low; }
  void SetHigh(double high) { _high = high; }
  bool operator==(const VYKCrvLimits& o) const { return _low == o._low && _high == o._high; }

 private:
  double _low = 0.0, _high = 0.0;
};
