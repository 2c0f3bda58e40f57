#pragma once
// The local inverse ("HUXInverseLocal").
#include "VYKISpecObject.h"

extern VYKExport const IID IID_VYKIHUXInverseLocal;

class VYKExport VYKIHUXInverseLocal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXInverseLocal);

 public:
  // Its inverse element ("InverseElem"); E_FAIL, `element` empty, when none is set.
  HRESULT GetInverseElem(VYKISpecObject_var& element);
};
VYKDeclareHandler(VYKIHUXInverseLocal);
