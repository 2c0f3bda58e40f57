#pragma once
// <Interface>_var: a smart pointer that casts by QueryInterface, releases on destruction
// and raises the null-pointer error when an empty one is used.
#include <cstddef>
#include <utility>

#include "VYKBaseUnknown.h"

[[noreturn]] VYKExport void ThrowErrorNullVar();

template <class I>
class VYKSmartPtr {
 public:
  VYKSmartPtr() = default;
  VYKSmartPtr(std::nullptr_t) {}
  // Any object: cast by QueryInterface; empty when null or when it does not answer.
  VYKSmartPtr(VYKBaseUnknown* any) { Cast(any); }
  VYKSmartPtr(const VYKSmartPtr& other) : _p(other._p) {
    if (_p) _p->AddRef();
  }
  VYKSmartPtr(VYKSmartPtr&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
  template <class J>
  VYKSmartPtr(const VYKSmartPtr<J>& other) {
    Cast(other.Get());
  }
  ~VYKSmartPtr() { Clear(); }

  VYKSmartPtr& operator=(const VYKSmartPtr& other) {
    if (other._p) other._p->AddRef();
    Clear();
    _p = other._p;
    return *this;
  }
  VYKSmartPtr& operator=(VYKSmartPtr&& other) noexcept {
    if (this != &other) {
      Clear();
      _p = std::exchange(other._p, nullptr);
    }
    return *this;
  }
  VYKSmartPtr& operator=(VYKBaseUnknown* any) {
    VYKSmartPtr tmp(any);
    return *this = std::move(tmp);
  }
  VYKSmartPtr& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }
  template <class J>
  VYKSmartPtr& operator=(const VYKSmartPtr<J>& other) {
    return *this = static_cast<VYKBaseUnknown*>(other.Get());
  }

  // Takes over a reference the caller already owns (no AddRef).
  static VYKSmartPtr Adopt(I* p) {
    VYKSmartPtr s;
    s._p = p;
    return s;
  }

  I* operator->() const {
    if (!_p) ThrowErrorNullVar();
    return _p;
  }
  I& operator*() const {
    if (!_p) ThrowErrorNullVar();
    return *_p;
  }
  operator I*() const { return _p; }
  I* Get() const { return _p; }
  bool operator!() const { return _p == nullptr; }
  bool operator==(const I* p) const { return _p == p; }
  bool operator==(std::nullptr_t) const { return _p == nullptr; }
  template <class J>
  bool operator==(const VYKSmartPtr<J>& o) const {
    return static_cast<const void*>(_p) == static_cast<const void*>(o.Get());
  }

 private:
  void Cast(VYKBaseUnknown* any) {
    void* out = nullptr;
    if (any && SUCCEEDED(any->QueryInterface(I::ClassId(), &out))) _p = static_cast<I*>(out);
  }
  void Clear() {
    if (I* p = std::exchange(_p, nullptr)) p->Release();
  }
  I* _p = nullptr;
};

using VYKBaseUnknown_var = VYKSmartPtr<VYKBaseUnknown>;

#define VYKDeclareHandler(Itf) using Itf##_var = VYKSmartPtr<Itf>
