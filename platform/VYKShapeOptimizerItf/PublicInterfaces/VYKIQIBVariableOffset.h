#pragma once
// A variable offset ("QIBVariableOffset"): its constraint features, their codes and the
// offset parameters.
//
// Stand-in: the features are its "ListOfConstraints", the parameters its "OffsetParameters";
// it keeps no codes.
#include "VYKISpecObject.h"
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKIQIBVariableOffset;

class VYKExport VYKIQIBVariableOffset : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIQIBVariableOffset);

 public:
  // Appends to each of the three lists.
  virtual HRESULT GetOffsetLists(VYKListValVYKISpecObject_var& features, VYKListVal<int>& codes,
                                 VYKListValVYKISpecObject_var& parameters) = 0;
};
VYKDeclareHandler(VYKIQIBVariableOffset);
