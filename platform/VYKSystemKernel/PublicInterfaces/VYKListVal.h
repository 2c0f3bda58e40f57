#pragma once
// 1-based value lists of smart pointers (and, through VYKRawCollint, of integers).
#include <vector>

#include "VYKFatalError.h"
#include "VYKSmartPtr.h"

template <class T>
class VYKListVal {
 public:
  VYKListVal() = default;
  explicit VYKListVal(int capacity) { _items.reserve(capacity > 0 ? capacity : 0); }

  int Size() const { return static_cast<int>(_items.size()); }
  void Append(const T& item) { _items.push_back(item); }
  void RemoveAll() { _items.clear(); }
  // Position 1 to Size(); any other position is a broken invariant.
  T& operator[](int position) {
    VYKAssert(position >= 1 && position <= Size());
    return _items[position - 1];
  }
  const T& operator[](int position) const {
    VYKAssert(position >= 1 && position <= Size());
    return _items[position - 1];
  }
  // 0 when absent, else the 1-based position of the first equal item.
  int Locate(const T& item) const {
    for (int i = 0; i < Size(); ++i)
      if (_items[i] == item) return i + 1;
    return 0;
  }

 private:
  std::vector<T> _items;
};

using VYKListValVYKBaseUnknown_var = VYKListVal<VYKBaseUnknown_var>;
