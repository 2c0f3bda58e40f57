#pragma once
// A curve connecting two curves.
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXConnect : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXConnect);

 public:
  VYK_HUX_SETTERS_VYKIHUXConnect(VYK_HUX_PURE_SETTER)

      // The orientation on the second curve ("Orientation2"); E_FAIL, `orientation` untouched,
      // while it holds none.
      virtual HRESULT GetOrientation2(int& orientation);
};
