#pragma once
// The generated tie of VYKIZubPerfo, an interface without operations of its own.
#include "VYKFillDictionary.h"
#include "VYKIZubPerfo.h"

template <class T>
class TIEVYKIZubPerfo : public VYKTie<VYKIZubPerfo, T> {
 public:
  using VYKTie<VYKIZubPerfo, T>::VYKTie;
};
