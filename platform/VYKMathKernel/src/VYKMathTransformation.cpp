/*
 * Applies a matrix, stored row by row, and then a translation to points, and copies out or tests
 * those twelve numbers.
 */
#include "VYKMathTransformation.h"

void VYKMathTransformation::GetCoef(double coefficients[12]) const {
  for (int i = 0; i < 9; ++i) coefficients[i] = _matrix[i];
  for (int i = 0; i < 3; ++i) coefficients[9 + i] = _translation[i];
}

// The comparison is exact, with no tolerance: a 1e-16 where the identity has 0 already gives
// false, while -0.0 still passes.
bool VYKMathTransformation::IsIdentity() const {
  static const VYKMathTransformation identity;
  for (int i = 0; i < 9; ++i)
    if (_matrix[i] != identity._matrix[i]) return false;
  for (int i = 0; i < 3; ++i)
    if (_translation[i] != 0.0) return false;
  return true;
}

VYKMathPoint VYKMathTransformation::operator*(const VYKMathPoint& p) const {
  const double x = p.GetX(), y = p.GetY(), z = p.GetZ();
  return {_matrix[0] * x + _matrix[1] * y + _matrix[2] * z + _translation[0],
          _matrix[3] * x + _matrix[4] * y + _matrix[5] * z + _translation[1],
          _matrix[6] * x + _matrix[7] * y + _matrix[8] * z + _translation[2]};
}
