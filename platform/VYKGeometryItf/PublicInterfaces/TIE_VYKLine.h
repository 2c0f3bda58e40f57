#pragma once
// The generated tie of VYKLine: every operation of its tables forwarded to the class.
#include "TIE_VYKGeometry.h"
#include "VYKLine.h"

template <class T>
class TIEVYKLine : public VYKTie<VYKLine, T> {
 public:
  using VYKTie<VYKLine, T>::VYKTie;
#define VYK_OPERATION VYK_TIE_GEOMETRY_FORWARD
#include "VYKCurve.def"
#include "VYKGeometry.def"
#include "VYKLine.def"
#undef VYK_OPERATION

 protected:
  // Answers its bases too: the object is a VYKLine through the tie.
  HRESULT QueryOwnInterface(const IID& iid, void** out) override {
    return VYKAnswer<VYKLine, VYKCurve, VYKGeometry>(this, iid, out);
  }
};
