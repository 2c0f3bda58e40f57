#pragma once
// One record of an object pointing to a feature: the owner's attribute that holds it.
#include <vector>

#include "VYKISpecAttrAccess.h"

class VYKExport VYKSpecPointing {
 public:
  VYKSpecPointing(VYKISpecAttrAccess* owner, VYKISpecAttrKey* key) : _owner(owner), _key(key) {}
  // The owner's attribute access; no new reference, valid while the record lives.
  VYKISpecAttrAccess* GetAccess() const { return _owner; }
  VYKISpecAttrKey* GetKey() const { return _key; }

 private:
  VYKISpecAttrAccess_var _owner;
  VYKISpecAttrKey_var _key;
};

// Records made with new; whoever lists them deletes them.
class VYKListPtrVYKSpecPointing {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // 1-based.
  VYKSpecPointing* operator[](int position) const { return _items[static_cast<std::size_t>(position - 1)]; }
  void Append(VYKSpecPointing* record) { _items.push_back(record); }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<VYKSpecPointing*> _items;
};
