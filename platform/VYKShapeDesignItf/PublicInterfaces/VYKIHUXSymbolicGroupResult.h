#pragma once
// A symbolic group result, of the side catalog "VYKHUXSymbolicGroupResult.feat".
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXSymbolicGroupResult : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXSymbolicGroupResult);

 public:
  VYK_HUX_SETTERS_VYKIHUXSymbolicGroupResult(VYK_HUX_PURE_SETTER)
};
