#pragma once
// The procedural view of a geometric feature: its insertion among the features of the part's
// geometrical sets.
#include "VYKIDescendants.h"
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIHUXProceduralView;

class VYKExport VYKIHUXProceduralView : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXProceduralView);

 public:
  // Inserts the feature under `set` (empty: the current set), with the insertion mode `mode`,
  // after `after` (empty: at the current place).
  virtual HRESULT InsertInProceduralView(const VYKIDescendants_var& set, int mode, const VYKISpecObject_var& after) = 0;
};
VYKDeclareHandler(VYKIHUXProceduralView);
