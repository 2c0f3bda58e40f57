#pragma once
// The generated tie of VYKIAlias: every operation forwarded to the class.
#include "VYKFillDictionary.h"
#include "VYKIAlias.h"

template <class T>
class TIEVYKIAlias : public VYKTie<VYKIAlias, T> {
 public:
  using VYKTie<VYKIAlias, T>::VYKTie;
  void SetAlias(const VYKUnicodeString& alias) override { this->_impl->SetAlias(alias); }
  VYKUnicodeString GetAlias() override { return this->_impl->GetAlias(); }
};
