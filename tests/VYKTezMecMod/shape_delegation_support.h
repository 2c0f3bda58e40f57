// What the delegation tests share: the run-time implementation library switched off, its test
// control, sample arguments for any operation, and the comparison of two answers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../../hostlibs/VYKTezMecModImpl/VYKTezMecModImplJournal.h"
#include "VYKGetFunctionAddress.h"
#include "VYKITezShapeFeature.h"
#include "VYKITezSpecObject.h"
#include "VYKMathPlane.h"
#include "mecmod_test_support.h"

namespace delegation_test {

// An empty run-time directory while the object lives: the implementation library is absent.
class NoRuntimeLibrary {
 public:
  NoRuntimeLibrary() {
    std::string templ = ::testing::TempDir() + "vyk-empty-runtime-XXXXXX";
    if (!mkdtemp(templ.data())) ADD_FAILURE() << "no temporary directory";
    _dir = templ;
    VYKSetRuntimeLibraryDirectory(_dir.c_str());
  }
  ~NoRuntimeLibrary() {
    VYKSetRuntimeLibraryDirectory(nullptr);
    rmdir(_dir.c_str());
  }
  NoRuntimeLibrary(const NoRuntimeLibrary&) = delete;
  NoRuntimeLibrary& operator=(const NoRuntimeLibrary&) = delete;

 private:
  std::string _dir;
};

inline void* RuntimeFunction(const char* name) {
  return VYKGetFunctionAddress("VYKTezMecModImpl", name, nullptr, -1, 1, 0).address;
}

// The stand-in's control: a create function answers null (1), raises (2), or is itself (0).
inline void ControlCreate(const char* function, int mode) {
  auto control = reinterpret_cast<void (*)(const char*, int)>(RuntimeFunction("VYKTezMecModImplControl"));
  ASSERT_NE(control, nullptr);
  control(function, mode);
}

// Arguments are described as the stand-in journals them.
using vyktezimpl::Describe;

// Arguments for a call: a text, a number, a feature (cast to the parameter's interface), empty
// lists and texts; what a pointer argument points to lives as long as the object.
struct Samples {
  VYKISpecObject_var feature;
  std::vector<std::shared_ptr<void>> kept;
  template <class T>
  T* Keep() {
    auto p = std::make_shared<T>();
    kept.push_back(p);
    return p.get();
  }
};
template <class T>
struct Sample;
template <>
struct Sample<const char*> {
  static const char* Make(Samples&) { return "PartBody"; }
};
template <>
struct Sample<int> {
  static int Make(Samples&) { return 7; }
};
template <>
struct Sample<VYKUnicodeString> {
  static VYKUnicodeString Make(Samples&) { return VYKUnicodeString("Name"); }
};
template <class I>
struct Sample<VYKSmartPtr<I>> {
  static VYKSmartPtr<I> Make(Samples& s) { return VYKSmartPtr<I>(s.feature.Get()); }
};
template <class T>
struct Sample<VYKListVal<T>> {
  static VYKListVal<T> Make(Samples&) { return {}; }
};
template <class T>
struct Sample<VYKListVal<T>*> {
  static VYKListVal<T>* Make(Samples& s) { return s.Keep<VYKListVal<T>>(); }
};

// The same answer: equal values, the same object or list.
template <class T>
void ExpectSame(const T& a, const T& b) {
  EXPECT_EQ(a, b);
}
inline void ExpectSame(const VYKUnicodeString& a, const VYKUnicodeString& b) {
  EXPECT_EQ(a.ToStdString(), b.ToStdString());
}
inline void ExpectSame(const VYKMathPlane& a, const VYKMathPlane& b) { EXPECT_TRUE(a.GetOrigin() == b.GetOrigin()); }
template <class I>
void ExpectSame(const VYKSmartPtr<I>& a, const VYKSmartPtr<I>& b) {
  EXPECT_EQ(a.Get(), b.Get());
}
template <class T>
void ExpectSame(const VYKListVal<T>& a, const VYKListVal<T>& b) {
  ASSERT_EQ(a.Size(), b.Size());
  for (int i = 1; i <= a.Size(); ++i) EXPECT_EQ(a[i].Get(), b[i].Get());
}

// A call of an operation of signature F with sample arguments: what it passes, described.
template <class F>
struct RowCall;
template <class R, class... A>
struct RowCall<R(A...)> {
  using Arguments = std::tuple<std::remove_cvref_t<A>...>;
  static Arguments Make(Samples& s) { return Arguments{Sample<std::remove_cvref_t<A>>::Make(s)...}; }
  static std::vector<std::string> Described(Arguments& args) {
    return std::apply([](auto&... a) { return std::vector<std::string>{Describe(a)...}; }, args);
  }
  // Calls `first`, then `second` with the same arguments, and checks that they answer alike.
  template <class First, class Second>
  static void CallBoth(Arguments& args, First first, Second second, const std::function<void()>& between) {
    if constexpr (std::is_void_v<R>) {
      std::apply(first, args);
      between();
    } else {
      R got = std::apply(first, args);
      between();
      R direct = std::apply(second, args);
      ExpectSame(got, direct);
    }
  }
};

}  // namespace delegation_test
