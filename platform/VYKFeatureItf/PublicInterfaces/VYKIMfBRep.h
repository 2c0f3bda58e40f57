#pragma once
// A B-Rep element selected on a feature's result.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfBRep;

class VYKExport VYKIMfBRep : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfBRep);

 public:
  // Whether the element is valid in the context of `context` (empty: its own part). The
  // stand-in's B-Rep feature ("BRepFeature") answers its "InContext".
  // An implementation that says nothing is valid (1).
  virtual int CheckInContext(const VYKISpecObject_var& context) {
    (void)context;
    return 1;
  }
};
VYKDeclareHandler(VYKIMfBRep);
