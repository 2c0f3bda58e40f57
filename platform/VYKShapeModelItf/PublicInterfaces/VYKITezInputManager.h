#pragma once
// The input manager of a geometric feature: told when a feature that held some of its inputs
// (a type object) has been replaced, so that what pointed into the old holder can follow.
#include "VYKISpecAttrKey.h"
#include "VYKISpecObject.h"
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKITezInputManager;

class VYKExport VYKITezInputManager : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKITezInputManager);

 public:
  // `replaced` was held by the feature's attribute `key` and is about to be replaced there.
  virtual HRESULT ProcessReplacedInput(VYKISpecObject* replaced, VYKISpecAttrKey* key) = 0;
};
VYKDeclareHandler(VYKITezInputManager);
