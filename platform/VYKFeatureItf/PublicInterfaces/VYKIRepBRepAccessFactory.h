#pragma once
// What the B-Rep container ("VYKMFBRP") answers for a pick in the viewer: the transient object
// that stands for the element picked on a feature.
#include "VYKMfRepBRepAccessElementType.h"
#include "VYKPickPath.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIRepBRepAccessFactory;

class VYKExport VYKIRepBRepAccessFactory : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIRepBRepAccessFactory);

 public:
  // The object of the element `type` picked on `master` where `path` hit; empty when none is
  // made. `context` is the feature modeler's own.
  virtual VYKBaseUnknown_var CreateRepBRepAccess(const VYKBaseUnknown_var& master, const VYKBaseUnknown_var& context,
                                                 VYKPickPath* path, VYKMfRepBRepAccessElementType type) = 0;
};
VYKDeclareHandler(VYKIRepBRepAccessFactory);
