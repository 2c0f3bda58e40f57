#pragma once
// The children of a feature that aggregates features: the part's feature list ("FtrList"),
// in their order; for a geometric feature ("HUXGeom"), the features it aggregates.
#include "VYKListValVYKISpecObject_var.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIDescendants;

class VYKExport VYKIDescendants : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIDescendants);

 public:
  // Appends to `children` the direct children that answer the interface of that class name,
  // in child order; none when no interface of that name is known.
  virtual void GetDirectChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) = 0;
  // Appends every descendant (the children, then each child's own, depth first) that answers
  // the interface of that class name.
  virtual void GetAllChildren(const char* interfaceName, VYKListValVYKISpecObject_var& children) = 0;
  // Makes `child` a direct child at the 1-based `position`; a position past the end appends.
  // This feature becomes its father. A platform error, with nothing changed, for a null
  // child, one that already has a father, the feature itself, or a position below 1.
  // Journaled.
  virtual void AddChild(VYKISpecObject* child, int position) = 0;

  // The 1-based position of `child` among all the direct children; 0 when it is not one.
  int GetPosition(VYKISpecObject* child);
};
VYKDeclareHandler(VYKIDescendants);
