#pragma once
// What the feature modeler asks a feature when it restores its activity.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMfActivityRestore;

class VYKExport VYKIMfActivityRestore : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMfActivityRestore);

 public:
  virtual void RestoreActivity() = 0;
};
VYKDeclareHandler(VYKIMfActivityRestore);
