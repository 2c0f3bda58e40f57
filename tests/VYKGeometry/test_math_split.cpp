// The math kernel's split of a vector against a direction.
#include <gtest/gtest.h>

#include "VYKMathVector.h"
#include "VYKTesting.h"

namespace {

// The component along the direction and the rest; a zero direction has none and raises the
// math error, leaving both outputs as they were.
TEST(MathVector, SplitsAgainstADirection) {
  const VYKMathVector v(3.0, -4.0, 5.0);
  VYKMathVector parallel(9.0, 9.0, 9.0), orthogonal(9.0, 9.0, 9.0);
  v.OrthoComponents(VYKMathVector(0.0, 2.0, 0.0), parallel, orthogonal);
  EXPECT_EQ(parallel, VYKMathVector(0.0, -4.0, 0.0));
  EXPECT_EQ(orthogonal, VYKMathVector(3.0, 0.0, 5.0));
  VYKError* err = vyktest::CatchPlatformError([&] { v.OrthoComponents(VYKMathVector(), parallel, orthogonal); });
  ASSERT_NE(err, nullptr);
  EXPECT_TRUE(err->IsAKindOf("VYKMathError")) << err->IsA();
  err->Flush();
  EXPECT_EQ(parallel, VYKMathVector(0.0, -4.0, 0.0));
  EXPECT_EQ(orthogonal, VYKMathVector(3.0, 0.0, 5.0));
}

}  // namespace
