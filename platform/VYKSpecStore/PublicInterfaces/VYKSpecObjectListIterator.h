#pragma once
// Walks the features of one attribute of a feature, in list order.
#include "VYKISpecAttrAccess.h"

class VYKExport VYKSpecObjectListIterator {
 public:
  VYKSpecObjectListIterator(VYKISpecAttrAccess* owner, VYKISpecAttrKey* key) : _owner(owner), _key(key) {}
  // The next non-empty value, or empty once the list is done.
  VYKISpecObject_var Next();

 private:
  VYKISpecAttrAccess_var _owner;
  VYKISpecAttrKey_var _key;
  int _next = 1;
};
