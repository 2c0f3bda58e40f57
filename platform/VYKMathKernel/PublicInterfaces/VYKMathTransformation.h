#pragma once
// A transformation of the model space: a 3x3 matrix and a translation, the identity when made.
#include "VYKMathPoint.h"
#include "VYKTypes.h"

class VYKExport VYKMathTransformation {
 public:
  VYKMathTransformation() = default;
  // The matrix, row by row, then the translation.
  void GetCoef(double coefficients[12]) const;
  bool IsIdentity() const;
  VYKMathPoint operator*(const VYKMathPoint& point) const;

 private:
  double _matrix[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
  double _translation[3] = {0.0, 0.0, 0.0};
};
