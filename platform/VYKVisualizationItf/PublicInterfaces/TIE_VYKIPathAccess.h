#pragma once
// The generated tie of VYKIPathAccess for classes that make their path with ExtractPathElement.
#include "VYKFillDictionary.h"
#include "VYKIPathAccess.h"

template <class T>
class TIEVYKIPathAccess : public VYKTie<VYKIPathAccess, T> {
 public:
  using VYKTie<VYKIPathAccess, T>::VYKTie;
  VYKPathElement* GetPathElement() override { return this->_impl->ExtractPathElement(); }
};
