#pragma once
// The direction feature ("HUXDirection" and its sub-types).
#include "VYKHUXKindTable.h"

class VYKExport VYKIHUXDirection : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIHUXDirection);

 public:
  VYK_HUX_SETTERS_VYKIHUXDirection(VYK_HUX_PURE_SETTER)

      // Read back from the feature: its element ("ElementDir"), its flag ("DirectionFlag") and its
      // type ("DirType").
      VYKISpecObject_var GetElement();
  bool TestDirectionFlag();
  int GetDirectionType();
};
