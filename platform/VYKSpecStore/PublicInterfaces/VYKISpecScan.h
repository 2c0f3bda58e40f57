#pragma once
#include "VYKListValVYKISpecObject_var.h"

extern VYKExport const IID IID_VYKISpecScan;

// Scans the features an object holds: a container lists its features, a feature the features
// it aggregates. Lists are new; the caller deletes them.
class VYKExport VYKISpecScan : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecScan);

 public:
  virtual HRESULT ListFeatures(VYKListValVYKISpecObject_var*& list) = 0;
  // The features this one points to or aggregates through its attributes; null when none.
  virtual VYKListValVYKISpecObject_var* ListPointedObjects() = 0;
  // The attributes (VYKISpecAttribute) of the given features that point to features, without
  // aggregating them: a new list the caller deletes.
  VYKListValVYKBaseUnknown_var* ListReferencingAttributes(const VYKListValVYKISpecObject_var* features);
};
VYKDeclareHandler(VYKISpecScan);
