#pragma once
// The procedural view of a part: where a feature takes its place in the part's history.
// Answered by the shape-feature extensions of the features that have such a place.
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIPrtProceduralView;

class VYKExport VYKIPrtProceduralView : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIPrtProceduralView);

 public:
  // Inserts the feature after `after` (empty: at the current place).
  virtual HRESULT InsertInProceduralView(const VYKISpecObject_var& after) = 0;
};
VYKDeclareHandler(VYKIPrtProceduralView);
