#pragma once
// The local inverse of an element.
#include "VYKHUXKindTable.h"
#include "VYKISpecObject.h"

class VYKExport VYKIHUXInverseLocal : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXInverseLocal);

 public:
  VYK_HUX_SETTERS_VYKIHUXInverseLocal(VYK_HUX_PURE_SETTER)
      // Its inverse element ("InverseElem"); E_FAIL, `element` empty, when none is set.
      HRESULT GetInverseElem(VYKISpecObject_var& element);
};
