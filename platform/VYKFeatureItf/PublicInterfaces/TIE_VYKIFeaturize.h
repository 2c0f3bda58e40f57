#pragma once
// The generated tie of VYKIFeaturize: every operation forwarded to the class.
#include "VYKFillDictionary.h"
#include "VYKIFeaturize.h"

template <class T>
class TIEVYKIFeaturize : public VYKTie<VYKIFeaturize, T> {
 public:
  using VYKTie<VYKIFeaturize, T>::VYKTie;
#define VYK_FEATURIZE_OPERATION(Name, Parameters, Arguments) \
  VYKISpecObject_var Name Parameters override { return this->_impl->Name Arguments; }
#include "VYKIFeaturize.def"
#undef VYK_FEATURIZE_OPERATION
};
