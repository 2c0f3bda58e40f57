#pragma once
// The generated tie of VYKPlane: every operation of its tables forwarded to the class.
#include "TIE_VYKGeometry.h"
#include "VYKPlane.h"

template <class T>
class TIEVYKPlane : public VYKTie<VYKPlane, T> {
 public:
  using VYKTie<VYKPlane, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_GEOMETRY_FORWARD
#include "VYKGeometry.def"
#include "VYKPlane.def"
#include "VYKSurface.def"
#undef VYK_OPERATION

 protected:
  // Answers its bases too: the object is a VYKPlane through the tie.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    return VYKAnswer<VYKPlane, VYKSurface, VYKGeometry>(this, iid, out);
  }
};
