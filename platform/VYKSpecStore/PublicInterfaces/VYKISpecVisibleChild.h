#pragma once
// Whether the feature tree shows a component of a feature: 0 visible, 1 hidden, 2 transparent
// (the component's own visible components stand in its place).
#include "VYKSmartPtr.h"

// Which view asks: the feature tree asks with 0. Passed on to the adapter, read by nobody else.
enum VYKSpecVisibility : int { VYKSpecVisibilityOfTree = 0 };

extern VYKExport const IID IID_VYKISpecVisibleChild;

class VYKExport VYKISpecVisibleChild : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKISpecVisibleChild);

 public:
  // Sets *status for `child`, a component of the extended feature.
  virtual HRESULT VisibilityChildStatus(VYKSpecVisibility visibility, const VYKBaseUnknown* child, int* status) = 0;
};
VYKDeclareHandler(VYKISpecVisibleChild);
