#pragma once
// A visitor of the objects a publisher publishes.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukVisitor;

class VYKExport VYKINukVisitor : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukVisitor);

 public:
  virtual HRESULT Visit(VYKBaseUnknown* object) = 0;
};
VYKDeclareHandler(VYKINukVisitor);

// A visitor that appends every visited object answering `iid` to `collected` (which must
// outlive it); a new reference.
VYKExport VYKINukVisitor* VYKNukCreateStandardVisitor(const IID& iid, VYKListValVYKBaseUnknown_var& collected);
