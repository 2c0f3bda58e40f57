#pragma once
// The result body of a feature. In the stand-in a geometric feature of a dimension type is its
// own body; other objects have none.
#include "VYKSmartPtr.h"

class VYKExport VYKTezUtilitiesBody {
 public:
  VYKTezUtilitiesBody() = delete;
  // Empty for an object without a body.
  static VYKBaseUnknown_var GetFirstBody(VYKBaseUnknown* object);
  // 0 to 3 for a point, curve, surface or volume body; -1 for none.
  static int GetHigherDimFromBody(VYKBaseUnknown* body);
};
