#pragma once
// An axis-aligned box of the model space: empty (low above high) until a point is added.
#include "VYKMathPoint.h"

class VYKMathBox {
 public:
  VYKMathBox() = default;
  VYKMathBox(const VYKMathPoint& low, const VYKMathPoint& high) : _low(low), _high(high), _empty(false) {}
  bool IsEmpty() const { return _empty; }
  const VYKMathPoint& GetLow() const { return _low; }
  const VYKMathPoint& GetHigh() const { return _high; }
  bool operator==(const VYKMathBox& o) const {
    return _empty == o._empty && (_empty || (_low == o._low && _high == o._high));
  }

 private:
  VYKMathPoint _low, _high;
  bool _empty = true;
};
