#pragma once
// A symbolic group result, of the side catalog "VYKHUXSymbolicGroupResult.feat".
#include "VYKHUXKindTable.h"
#include "VYKListValVYKISpecObject_var.h"

class VYKExport VYKIHUXSymbolicGroupResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSymbolicGroupResult);

 public:
  VYK_HUX_SETTERS_VYKIHUXSymbolicGroupResult(VYK_HUX_PURE_SETTER)
      // Appends its results ("Refs", in order) to `results`.
      HRESULT GetResults(VYKListValVYKISpecObject_var& results);
};
