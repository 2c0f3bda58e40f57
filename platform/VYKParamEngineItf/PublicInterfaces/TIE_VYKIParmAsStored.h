#pragma once
// The generated tie of VYKIParmAsStored: forwards every operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKIParmAsStored.h"

template <class T>
class TIEVYKIParmAsStored : public VYKTie<VYKIParmAsStored, T> {
 public:
  using VYKTie<VYKIParmAsStored, T>::VYKTie;
  HRESULT ValuateStored(double value) override { return this->_impl->ValuateStored(value); }
  double ValueStored() override { return this->_impl->ValueStored(); }
};
