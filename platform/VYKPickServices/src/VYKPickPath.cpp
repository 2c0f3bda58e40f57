/*
 * Hands out the stored point by reference, valid while the path lives.
 */
#include "VYKPickPath.h"

#include <cstdio>

#include "VYKPlatformHooks.h"

const VYKMathPointf& VYKPickPath::GetIntersection() const {
  VYK_OBSERVE("VYKPickPath::GetIntersection", "VYKPickPath");
  return _intersection;
}
