#pragma once
// A constraint of the constraint solver: of a type, and driving (it imposes its value) or not
// (it measures).
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKICst;

class VYKExport VYKICst : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKICst);

 public:
  virtual int GetCstType() = 0;
  virtual int IsDriving() = 0;
};
VYKDeclareHandler(VYKICst);
using VYKListValVYKICst_var = VYKListVal<VYKICst_var>;
