#pragma once
// Which element of a working-support grid a picked grid element object stands for.
#include <cstdint>

enum VYKMfRepBRepAccessElementType : std::int32_t {
  VYKMfGridPoint = 0,
  VYKMfGridLineFirstDirection = 1,
  VYKMfGridLineSecondDirection = 2,
  VYKMfGridPlaneFirstDirection = 3,
  VYKMfGridPlaneSecondDirection = 4,
};
