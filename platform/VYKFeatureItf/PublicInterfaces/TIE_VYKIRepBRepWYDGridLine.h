#pragma once
// The generated tie of VYKIRepBRepWYDGridLine: every operation forwarded to the class.
#include "TIE_VYKILinkableObject.h"
#include "VYKIRepBRepWYDGridLine.h"

template <class T>
class TIEVYKIRepBRepWYDGridLine : public VYKTieLinkableObject<VYKIRepBRepWYDGridLine, T> {
 public:
  using VYKTieLinkableObject<VYKIRepBRepWYDGridLine, T>::VYKTieLinkableObject;
  int GetDimension() override { return this->_impl->GetDimension(); }
};
