#pragma once
// The generative-copy behaviour of a feature: how the feature modeler copies it.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMmiGenerCopyBehavior;

class VYKExport VYKIMmiGenerCopyBehavior : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMmiGenerCopyBehavior);

 public:
  // 0 the default copy, 1 the feature is copied as a node of its own.
  virtual HRESULT GetCopyBehavior(int& behavior) = 0;
  // Told when the copy behaviour of the feature was changed to `behavior`.
  virtual HRESULT OnChangeBehavior(int behavior) = 0;
};
VYKDeclareHandler(VYKIMmiGenerCopyBehavior);
