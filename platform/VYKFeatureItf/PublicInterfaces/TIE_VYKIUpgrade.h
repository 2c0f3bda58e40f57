#pragma once
// The generated tie of VYKIUpgrade: forwards the operation to the class `T`.
#include "VYKFillDictionary.h"
#include "VYKIUpgrade.h"

template <class T>
class TIEVYKIUpgrade : public VYKTie<VYKIUpgrade, T> {
 public:
  using VYKTie<VYKIUpgrade, T>::VYKTie;
  void Upgrade(VYKMmUpgradeContext* context) override { this->_impl->Upgrade(context); }
};
