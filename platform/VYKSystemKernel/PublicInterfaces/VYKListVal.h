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
  // Inserts before `position` (1 to Size() + 1); any other position is a broken invariant.
  void InsertAt(int position, const T& item) {
    VYKAssert(position >= 1 && position <= Size() + 1);
    _items.insert(_items.begin() + (position - 1), item);
  }
  // Removes the item at `position` (1 to Size()).
  void RemovePosition(int position) {
    VYKAssert(position >= 1 && position <= Size());
    _items.erase(_items.begin() + (position - 1));
  }
  // Removes the first equal item; 0 when there was none, else its former position.
  int RemoveValue(const T& item) {
    const int position = Locate(item);
    if (position) RemovePosition(position);
    return position;
  }
  // Keeps the first of equal items, in their order.
  void RemoveDuplicates() {
    for (int i = Size(); i >= 2; --i)
      if (Locate(_items[i - 1]) != i) RemovePosition(i);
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
