#pragma once
// The generated tie of VYKPoint: every operation of its tables forwarded to the class.
#include "TIE_VYKGeometry.h"
#include "VYKPoint.h"

template <class T>
class TIEVYKPoint : public VYKTie<VYKPoint, T> {
 public:
  using VYKTie<VYKPoint, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_GEOMETRY_FORWARD
#include "VYKGeometry.def"
#include "VYKPoint.def"
#undef VYK_OPERATION

 protected:
  // Answers its bases too: the object is a VYKPoint through the tie.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    return VYKAnswer<VYKPoint, VYKGeometry>(this, iid, out);
  }
};
