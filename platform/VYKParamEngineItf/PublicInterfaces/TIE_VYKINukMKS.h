#pragma once
// The generated tie of VYKINukMKS: forwards every operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKINukMKS.h"

template <class T>
class TIEVYKINukMKS : public VYKTie<VYKINukMKS, T> {
 public:
  using VYKTie<VYKINukMKS, T>::VYKTie;
  int IsOutside() override { return this->_impl->IsOutside(); }
  int GetMKS() override { return this->_impl->GetMKS(); }
  HRESULT SetMKS(int mks) override { return this->_impl->SetMKS(mks); }
};
