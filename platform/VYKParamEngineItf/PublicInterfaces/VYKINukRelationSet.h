#pragma once
// A set of relations kept by a parameter publisher; it holds its relations.
#include "VYKListVal.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukRelationSet;

class VYKExport VYKINukRelationSet : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukRelationSet);

 public:
  // The relations, in the order they were appended.
  virtual VYKListValVYKBaseUnknown_var Relations() = 0;
};
VYKDeclareHandler(VYKINukRelationSet);
