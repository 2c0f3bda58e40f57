#pragma once
// A parameter on a curve; for a line, the length from its origin along its direction.
class VYKCrvParam {
 public:
  VYKCrvParam() = default;
  VYKCrvParam(double value) : _value(value) {}  // NOLINT: a parameter is made of its value
  double GetValue() const { return _value; }
  bool operator==(const VYKCrvParam& o) const { return _value == o._value; }

 private:
  double _value = 0.0;
};
