#pragma once
// A 1-based list of integers, the kernel's list of plain values beside its lists of smart
// pointers (VYKListVal).
#include <initializer_list>

#include "VYKListVal.h"

class VYKRawCollint : public VYKListVal<int> {
 public:
  VYKRawCollint() = default;
  explicit VYKRawCollint(int capacity) : VYKListVal<int>(capacity) {}
  VYKRawCollint(std::initializer_list<int> values) {
    for (int value : values) Append(value);
  }
};
