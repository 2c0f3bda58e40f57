#pragma once
// A feature that can be moved with the features built on it; the stand-in gives it to every
// geometric feature ("HUXGeom"). Callers find it by name.
#include "VYKSmartPtr.h"

extern VYKExport const IID IID_VYKIMove;

class VYKExport VYKIMove : public virtual VYKBaseUnknown {
  VYKDeclareInterface(VYKIMove);
};
VYKDeclareHandler(VYKIMove);
