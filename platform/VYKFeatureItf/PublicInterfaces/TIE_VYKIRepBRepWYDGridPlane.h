#pragma once
// The generated tie of VYKIRepBRepWYDGridPlane: every operation forwarded to the class.
#include "TIE_VYKILinkableObject.h"
#include "VYKIRepBRepWYDGridPlane.h"

template <class T>
class TIEVYKIRepBRepWYDGridPlane : public VYKTieLinkableObject<VYKIRepBRepWYDGridPlane, T> {
 public:
  using VYKTieLinkableObject<VYKIRepBRepWYDGridPlane, T>::VYKTieLinkableObject;
  int GetDimension() override { return this->_impl->GetDimension(); }
};
