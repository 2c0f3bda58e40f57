#pragma once
// What the feature modeler calls on a feature it restores.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfRestore;

class VYKExport VYKIMfRestore : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfRestore);

 public:
  // Re-establishes what the feature's restored state needs; the result is the feature
  // modeler's code for it.
  virtual int Restore() = 0;
};
VYKDeclareHandler(VYKIMfRestore);
