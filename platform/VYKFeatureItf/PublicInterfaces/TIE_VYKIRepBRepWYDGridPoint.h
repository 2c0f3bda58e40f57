#pragma once
// The generated tie of VYKIRepBRepWYDGridPoint: every operation forwarded to the class.
#include "TIE_VYKILinkableObject.h"
#include "VYKIRepBRepWYDGridPoint.h"

template <class T>
class TIEVYKIRepBRepWYDGridPoint : public VYKTieLinkableObject<VYKIRepBRepWYDGridPoint, T> {
 public:
  using VYKTieLinkableObject<VYKIRepBRepWYDGridPoint, T>::VYKTieLinkableObject;
  int GetDimension() override { return this->_impl->GetDimension(); }
};
