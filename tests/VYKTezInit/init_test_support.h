// What the vocabulary and services tests share: the making of a plain test object, adopted.
#pragma once

#include "VYKBaseUnknown.h"
#include "VYKSmartPtr.h"

namespace init_test {

// A new object of the test's class T, held by the only reference to it.
template <class T, class... Args>
VYKBaseUnknown_var MakeObject(Args... args) {
  return VYKBaseUnknown_var::Adopt(new T(args...));
}

}  // namespace init_test
