#pragma once
// The generated tie of VYKIOrientation: every operation forwarded to the class.
#include "VYKFillDictionary.h"
#include "VYKIOrientation.h"

template <class T>
class TIEVYKIOrientation : public VYKTie<VYKIOrientation, T> {
 public:
  using VYKTie<VYKIOrientation, T>::VYKTie;
  int GetOrientation(const VYKBaseUnknown_var& context) override { return this->_impl->GetOrientation(context); }
  VYKMathPoint GetFavoritePoint(const VYKBaseUnknown_var& context) override {
    return this->_impl->GetFavoritePoint(context);
  }
};
