#pragma once
// The generated tie of VYKIParmSelector: forwards every operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKIParmSelector.h"

template <class T>
class TIEVYKIParmSelector : public VYKTie<VYKIParmSelector, T> {
 public:
  using VYKTie<VYKIParmSelector, T>::VYKTie;
  VYKUnicodeString SelectedLiteral() override { return this->_impl->SelectedLiteral(); }
};
