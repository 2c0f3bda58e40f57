#pragma once
// Services of the mechanical modeler on features of a part.
#include "VYKBaseUnknown.h"

class VYKExport VYKMecModServices {
 public:
  // 1 when the object is a mechanical tool (it answers VYKIMechanicalTool), else 0; 0 for null.
  static int IsAMechanicalTool(VYKBaseUnknown* object);
};
