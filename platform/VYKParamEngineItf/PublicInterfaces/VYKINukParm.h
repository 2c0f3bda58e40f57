#pragma once
// A knowledge parameter: a length, angle, real or boolean with a magnitude.
#include "VYKINukRelation.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKINukParm;

class VYKExport VYKINukParm : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKINukParm);

 public:
  // The relation (formula, rule) that drives the parameter: a new reference, or null when the
  // parameter is driven by none.
  virtual VYKINukRelation* Relation() = 0;
  // Makes `relation` drive the parameter; null frees it from any relation.
  virtual HRESULT SetRelation(VYKINukRelation* relation) = 0;
};
VYKDeclareHandler(VYKINukParm);
